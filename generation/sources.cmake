# Sources of generation/ are listed here.
list(APPEND TESSARINE_SOURCES
    generation/atomreference.cpp generation/atomreference.h
    generation/autogeninputdialog.cpp generation/autogeninputdialog.h
    generation/autogeninputdialog4advertisement.cpp generation/autogeninputdialog4advertisement.h
    generation/autogeninputdialog4advertisementsoft.cpp generation/autogeninputdialog4advertisementsoft.h
    generation/autogennamedialog.cpp generation/autogennamedialog.h
    generation/generationdriver.cpp generation/generationdriver.h
    generation/generationengine.cpp generation/generationengine.h
    generation/generatorcatalogue.cpp generation/generatorcatalogue.h
    generation/inputfields.cpp generation/inputfields.h
    generation/inputhistory.cpp generation/inputhistory.h
    generation/mainwindow_generation.cpp
    generation/mainwindow_generationengine.cpp
    generation/namebuilder.cpp generation/namebuilder.h
    generation/placeholders.cpp generation/placeholders.h
    generation/poemconfigdialog.cpp generation/poemconfigdialog.h
    generation/textblockuserdata.cpp generation/textblockuserdata.h
)
