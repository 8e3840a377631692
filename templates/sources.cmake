# Sources of templates/ are listed here.
list(APPEND TESSARINE_SOURCES
    templates/domparser.cpp templates/domparser.h
    templates/mainwindow_templates.cpp
    templates/templateitem.cpp templates/templateitem.h
    templates/xmlwriter.cpp templates/xmlwriter.h
)
