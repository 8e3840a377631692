# Sources of editor/ are listed here.
list(APPEND TESSARINE_SOURCES
    editor/comboboxhistory.cpp editor/comboboxhistory.h
    editor/contextlistwidget.cpp editor/contextlistwidget.h
    editor/docxwriter.cpp editor/docxwriter.h
    editor/filepropertydialog.cpp editor/filepropertydialog.h
    editor/dirtreeview.cpp editor/dirtreeview.h
    editor/documentsearch.cpp editor/documentsearch.h
    editor/documentreplace.cpp editor/documentreplace.h
    editor/findreplacedialogex.cpp editor/findreplacedialogex.h
    editor/foldersearch.cpp editor/foldersearch.h
    editor/mainwindow_clipboard.cpp
    editor/mainwindow_documents.cpp
    editor/mainwindow_search.cpp
    editor/mainwindow_editing.cpp
    editor/mainwindow_export.cpp
    editor/mdiarea.cpp editor/mdiarea.h
    editor/mdichild.cpp editor/mdichild.h
    editor/mdichild_popups.cpp
    editor/safesave.cpp editor/safesave.h
    editor/searchdialog.cpp editor/searchdialog.h
    editor/searchresulttable.cpp editor/searchresulttable.h
    editor/textencoding.cpp editor/textencoding.h
    editor/tsfilesystemmodel.cpp editor/tsfilesystemmodel.h
)
