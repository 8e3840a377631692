# Sources of templates/ are listed here.
list(APPEND TESSARINE_SOURCES
    templates/atomcatalogue.h
    templates/cachedsizedelegate.cpp templates/cachedsizedelegate.h
    templates/databasetemplateselectiondialog.cpp templates/databasetemplateselectiondialog.h
    templates/domparser.cpp templates/domparser.h
    templates/listwidget.cpp templates/listwidget.h
    templates/mainwindow_templatepage.cpp
    templates/mainwindow_templateedit.cpp
    templates/mainwindow_templateio.cpp
    templates/mainwindow_templatemenu.cpp
    templates/rowtextmeasure.cpp templates/rowtextmeasure.h
    templates/templatedialog.cpp templates/templatedialog.h
    templates/templateitem.cpp templates/templateitem.h
    templates/texttotemplatedialog.cpp templates/texttotemplatedialog.h
    templates/treewidget.cpp templates/treewidget.h
    templates/xmlwriter.cpp templates/xmlwriter.h
)
