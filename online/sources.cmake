# Sources of online/ are listed here.
list(APPEND TESSARINE_SOURCES
    online/mainwindow_online.cpp
    online/pluginmanager.cpp online/pluginmanager.h
)
