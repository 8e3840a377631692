# Sources of language/ are listed here.
list(APPEND TESSARINE_SOURCES
    language/embellish.cpp language/embellish.h
    language/embellishrun.cpp language/embellishrun.h
    language/segment.h
)
