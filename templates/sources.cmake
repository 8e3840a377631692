list(APPEND TESSARINE_SOURCES
    templates/domparser.cpp templates/domparser.h
    templates/templateitem.cpp templates/templateitem.h
    templates/xmlwriter.cpp templates/xmlwriter.h
)
