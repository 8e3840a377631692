list(APPEND TESSARINE_SOURCES
    editor/comboboxhistory.cpp editor/comboboxhistory.h
)
