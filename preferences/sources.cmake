# Sources of preferences/ are listed here.
list(APPEND TESSARINE_SOURCES
    preferences/editortab.cpp preferences/editortab.h
    preferences/embellishtab.cpp preferences/embellishtab.h
    preferences/generaltab.cpp preferences/generaltab.h
    preferences/logtab.cpp preferences/logtab.h
    preferences/mainwindow_preferences.cpp
    preferences/preferencesdialog.cpp preferences/preferencesdialog.h
    preferences/preferencesdialogex.cpp preferences/preferencesdialogex.h
    preferences/preferencespage.cpp preferences/preferencespage.h
    preferences/savetab.cpp preferences/savetab.h
    preferences/shortcutrecordlineedit.cpp preferences/shortcutrecordlineedit.h
    preferences/shortcutsconfigform.cpp preferences/shortcutsconfigform.h
    preferences/shortcuts.cpp preferences/shortcuts.h
    preferences/searchtab.cpp preferences/searchtab.h
    preferences/templatelisttab.cpp preferences/templatelisttab.h
    preferences/updatetab.cpp preferences/updatetab.h
)
