# Sources of online/ are listed here.
list(APPEND TESSARINE_SOURCES
    online/mainwindow_online.cpp
    online/pluginmanager.cpp online/pluginmanager.h
    online/genericplugininterface.h
    online/plugindialogs.cpp online/plugindialogs.h
    online/mainwindow_information.cpp online/mainwindow_browser.cpp
    online/systeminformation.cpp online/systeminformation.h
    online/systeminformationdialog.cpp online/systeminformationdialog.h
    online/buildinformation.cpp online/buildinformation.h
    online/website.cpp online/website.h
)
