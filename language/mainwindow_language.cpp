#include "app/mainwindow.h"

#include <QtDebug>

// Language-tool slots; their bodies come with the language tools.

void MainWindow::synonymMark()
{
    qDebug() << "void MainWindow::synonymMark()";
}

void MainWindow::expandMark()
{
    qDebug() << "void MainWindow::expandMark()";
}

void MainWindow::antonymMark()
{
    qDebug() << "void MainWindow::antonymMark()";
}

void MainWindow::newWordList()
{
    qDebug() << "void MainWindow::newWordList()";
}

void MainWindow::synonymEmbellish()
{
    qDebug() << "void MainWindow::synonymEmbellish()";
}

void MainWindow::atomTemplateEmbellish()
{
    qDebug() << "void MainWindow::atomTemplateEmbellish()";
}

void MainWindow::autoSpellingCorrection()
{
    qDebug() << "void MainWindow::autoSpellingCorrection()";
}

void MainWindow::adjectiveWordMark()
{
    qDebug() << "void MainWindow::adjectiveWordMark()";
}

void MainWindow::sensitiveWordMark()
{
    qDebug() << "void MainWindow::sensitiveWordMark()";
}

void MainWindow::spellingMark()
{
    qDebug() << "void MainWindow::spellingMark()";
}

void MainWindow::whiteListSpellingCheck()
{
    qDebug() << "void MainWindow::whiteListSpellingCheck()";
}

void MainWindow::blackListSpellingCheck()
{
    qDebug() << "void MainWindow::blackListSpellingCheck()";
}

void MainWindow::blackWhiteListSpellingCheck()
{
    qDebug() << "void MainWindow::blackWhiteListSpellingCheck()";
}

void MainWindow::userDefinedWordSpellingCheck()
{
    qDebug() << "void MainWindow::userDefinedWordSpellingCheck()";
}

void MainWindow::statistics()
{
    qDebug() << "void MainWindow::statistics()";
}

void MainWindow::wordCloud()
{
    qDebug() << "void MainWindow::wordCloud()";
}

void MainWindow::dictSearch()
{
    qDebug() << "void MainWindow::dictSearch()";
}

void MainWindow::dictReturnPressed()
{
    qDebug() << "void MainWindow::dictReturnPressed()";
}

void MainWindow::dictTextChanged(const QString &text)
{
    qDebug() << "void MainWindow::dictTextChanged(const QString&)" << "text =" << text;
}

void MainWindow::dictWordSelected(QListWidgetItem *item)
{
    qDebug() << "void MainWindow::dictWordSelected(QListWidgetItem*)";
    Q_UNUSED(item)
}

void MainWindow::dictionaryChanged(int index)
{
    qDebug() << "void MainWindow::dictionaryChanged(int)" << "index =" << index;
}
