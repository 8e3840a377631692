# Sources of templates/ are listed here.
list(APPEND TESSARINE_SOURCES
    templates/domparser.cpp templates/domparser.h
    templates/listwidget.cpp templates/listwidget.h
    templates/mainwindow_templatepage.cpp
    templates/mainwindow_templates.cpp
    templates/mainwindow_templateedit.cpp
    templates/mainwindow_templateio.cpp
    templates/templatedialog.cpp templates/templatedialog.h
    templates/templateitem.cpp templates/templateitem.h
    templates/treewidget.cpp templates/treewidget.h
    templates/xmlwriter.cpp templates/xmlwriter.h
)
