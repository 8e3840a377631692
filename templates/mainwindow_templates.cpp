#include "app/mainwindow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QtDebug>

// Template slots; their bodies come with the template library.

void MainWindow::createUserDefinedTemplateActions(int kind)
{
    qDebug() << "void MainWindow::createUserDefinedTemplateActions(int)" << "kind =" << kind;
    QString array;
    QMenu *menu = nullptr;
    switch (kind) {
    case 1:
        array = QStringLiteral("UserDefinedSkeletonTemplate");
        menu = userDefinedSkeletonMenu;
        break;
    case 2:
        array = QStringLiteral("UserDefinedChapterTemplate");
        menu = userDefinedChapterMenu;
        break;
    case 3:
        array = QStringLiteral("UserDefinedAutoGenTemplate");
        menu = userDefinedAutoGenMenu;
        break;
    default:
        return;
    }
    if (!menu)
        return;
    const int size = settings.beginReadArray(array);
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        const QString title = settings.value(QStringLiteral("TemplateTitle")).toString();
        if (title.isEmpty())
            continue;
        const QString fileName = settings.value(QStringLiteral("TemplateFileName")).toString();
        auto *action = new QAction(title, this);
        menu->addAction(action);
        connect(action, &QAction::triggered, this, [this, fileName] { userDefinedTemplate(fileName); });
    }
    settings.endArray();
}

void MainWindow::newTemplate(const QString &fileName)
{
    qDebug() << "void MainWindow::newTemplate(const QString&)" << "fileName =" << fileName;
}

void MainWindow::newTemplateChildParagraph()
{
    qDebug() << "void MainWindow::newTemplateChildParagraph()";
}

void MainWindow::editTemplateParagraph()
{
    qDebug() << "void MainWindow::editTemplateParagraph()";
}

void MainWindow::editTemplateTitle(int index)
{
    qDebug() << "void MainWindow::editTemplateTitle(int)" << "index =" << index;
}

void MainWindow::removeTemplateParagraph()
{
    qDebug() << "void MainWindow::removeTemplateParagraph()";
}

void MainWindow::copyTemplateParagraph()
{
    qDebug() << "void MainWindow::copyTemplateParagraph()";
}

void MainWindow::pasteTemplateParagraph()
{
    qDebug() << "void MainWindow::pasteTemplateParagraph()";
}

void MainWindow::newTemplateContent(const QString &content, const QString &tip, bool ask)
{
    qDebug() << "void MainWindow::newTemplateContent(const QString&, const QString&, bool)" << "content =" << content << "tip =" << tip << "ask =" << ask;
}

void MainWindow::copyTemplateContent()
{
    qDebug() << "void MainWindow::copyTemplateContent()";
}

void MainWindow::pasteClipboardToTemplateContent()
{
    qDebug() << "void MainWindow::pasteClipboardToTemplateContent()";
}

void MainWindow::editTemplateContent(const QString &oldContent, const QString &newContent)
{
    qDebug() << "void MainWindow::editTemplateContent(const QString&, const QString&)" << "oldContent =" << oldContent << "newContent =" << newContent;
}

void MainWindow::sortTemplateContent()
{
    qDebug() << "void MainWindow::sortTemplateContent()";
}

void MainWindow::removeDuplicateTemplateContent(TemplateDialog *page, bool verbose)
{
    qDebug() << "void MainWindow::removeDuplicateTemplateContent(TemplateDialog*, bool)";
    Q_UNUSED(page)
    Q_UNUSED(verbose)
}

