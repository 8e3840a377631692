# Sources of generation/ are listed here.
list(APPEND TESSARINE_SOURCES
    generation/autogeninputdialog.cpp generation/autogeninputdialog.h
    generation/autogeninputdialog4advertisement.cpp generation/autogeninputdialog4advertisement.h
    generation/autogeninputdialog4advertisementsoft.cpp generation/autogeninputdialog4advertisementsoft.h
    generation/mainwindow_generation.cpp
    generation/poemconfigdialog.cpp generation/poemconfigdialog.h
)
