# Sources of templates/ are listed here.
list(APPEND TESSARINE_SOURCES
    templates/mainwindow_templates.cpp
)
