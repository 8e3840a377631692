# Sources of language/ are listed here.
list(APPEND TESSARINE_SOURCES
    language/mainwindow_language.cpp
)
