# Sources of online/ are listed here.
list(APPEND TESSARINE_SOURCES
    online/accountdialogs.cpp online/accountdialogs.h
    online/logindialog.cpp online/logindialog.h
    online/mainwindow_online.cpp
    online/networkaccessmanager.cpp online/networkaccessmanager.h
    online/passwordstore.cpp online/passwordstore.h
    online/simplecrypt.cpp online/simplecrypt.h
    online/updatedialog.cpp online/updatedialog.h
    online/website.cpp online/website.h
    online/webpagemodule.cpp online/webpagemodule.h online/webpages.h
    online/pluginmanager.cpp online/pluginmanager.h
    online/genericplugininterface.h
    online/plugindialogs.cpp online/plugindialogs.h
    online/mainwindow_information.cpp online/mainwindow_browser.cpp
    online/systeminformation.cpp online/systeminformation.h
    online/systeminformationdialog.cpp online/systeminformationdialog.h
    online/buildinformation.cpp online/buildinformation.h
)
