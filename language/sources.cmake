# Sources of language/ are listed here.
list(APPEND TESSARINE_SOURCES
    language/analysisoutput.cpp language/analysisoutput.h
    language/analysisrun.cpp language/analysisrun.h
    language/charevaluatedialog.cpp language/charevaluatedialog.h
    language/dictionarydatabase.cpp language/dictionarydatabase.h
    language/embellish.cpp language/embellish.h
    language/embellishrun.cpp language/embellishrun.h
    language/frequencychart.cpp language/frequencychart.h
    language/mainwindow_language.cpp
    language/partofspeech.cpp language/partofspeech.h
    language/segment.h
    language/statisticsdialog.cpp language/statisticsdialog.h
    language/wordclouddialog.cpp language/wordclouddialog.h
    language/wordevaluatedialog.cpp language/wordevaluatedialog.h
)
