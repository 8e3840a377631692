# Sources of editor/ are listed here.
list(APPEND TESSARINE_SOURCES
    editor/dirtreeview.cpp editor/dirtreeview.h
    editor/findreplacedialogex.cpp editor/findreplacedialogex.h
    editor/mainwindow_documents.cpp
    editor/mdiarea.cpp editor/mdiarea.h
    editor/searchdialog.cpp editor/searchdialog.h
    editor/tsfilesystemmodel.cpp editor/tsfilesystemmodel.h
)
