# Sources of editor/ are listed here.
list(APPEND TESSARINE_SOURCES
    editor/mdichild.cpp editor/mdichild.h
    editor/safesave.cpp editor/safesave.h
    editor/textencoding.cpp editor/textencoding.h
)
