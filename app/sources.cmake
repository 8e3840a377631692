list(APPEND TESSARINE_SOURCES
    app/actiontables.h
    app/codes.cpp app/codes.h
    app/globals.cpp app/globals.h
    app/helpers.cpp app/helpers.h
    app/iconfiles.cpp app/iconfiles.h
    app/mainwindow.cpp app/mainwindow.h
    app/mainwindow_actions.cpp
    app/mainwindow_frame.cpp
    app/mainwindow_settings.cpp
    app/mainwindow_tabs.cpp
    app/messagelog.cpp app/messagelog.h
    app/outputdialogex.cpp app/outputdialogex.h
    app/startup.cpp app/startup.h
    app/startupicons.cpp app/startupicons.h
)
