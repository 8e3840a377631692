# Sources of preferences/ are listed here.
list(APPEND TESSARINE_SOURCES
    preferences/embellishtab.cpp preferences/embellishtab.h
    preferences/generaltab.cpp preferences/generaltab.h
    preferences/logtab.cpp preferences/logtab.h
    preferences/mainwindow_preferences.cpp
    preferences/preferencesdialog.cpp preferences/preferencesdialog.h
    preferences/preferencespage.cpp preferences/preferencespage.h
    preferences/savetab.cpp preferences/savetab.h
    preferences/searchtab.cpp preferences/searchtab.h
    preferences/templatelisttab.cpp preferences/templatelisttab.h
    preferences/updatetab.cpp preferences/updatetab.h
)
