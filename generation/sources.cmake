# Sources of generation/ are listed here.
list(APPEND TESSARINE_SOURCES
    generation/generationengine.cpp generation/generationengine.h
    generation/generationdriver.cpp generation/generationdriver.h
    generation/mainwindow_generationengine.cpp
)
