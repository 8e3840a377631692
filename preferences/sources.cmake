# Sources of preferences/ are listed here.
list(APPEND TESSARINE_SOURCES
    preferences/mainwindow_preferences.cpp
)
