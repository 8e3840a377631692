#include "app/globals.h"
#include "app/mainwindow.h"
#include "generation/generationengine.h"

#include <QAction>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QtDebug>
#include <memory>

void MainWindow::showAutoGenError(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("错误"), text, QMessageBox::Ok, this);
    box.setButtonText(QMessageBox::Ok, QStringLiteral("确定"));
    box.exec();
}

bool MainWindow::autoGenFinal(QString &out, const QString &file)
{
    qDebug() << "bool MainWindow::autoGenFinal(QString&, const QString&)" << file;
    return autoGenRun(out, file, true);
}

bool MainWindow::autoGenRun(QString &out, const QString &file, bool allowBatch)
{
    if (autoGenTemplateFile.isEmpty())
        autoGenTemplateFile = file;
    qDebug() << "autoGenTemplateFile:" << autoGenTemplateFile;

    GenerationEngine engine;
    engine.substitute = autoGenHooks.substitute;
    engine.readerCache = autoGenReaderCache;
    if (GenerationEngine::isPoemTemplate(autoGenTemplateFile) && autoGenHooks.poemLineNumbers)
        engine.poemLineCount = autoGenHooks.poemLineNumbers();
    // Shown for the run only; it cannot be cancelled since the run takes no events.
    std::unique_ptr<QProgressDialog> progress;
    engine.progress = [this, &progress](int value, int maximum) {
        if (!progress) {
            progress = std::make_unique<QProgressDialog>(this);
            progress->setCancelButton(nullptr);
            progress->setLabelText(QString());
            progress->setRange(0, maximum);
            progress->setMinimumDuration(0);
            progress->show();
        }
        progress->setValue(value);
    };

    QList<GeneratedPiece> pieces;
    if (engine.generate(autoGenTemplateFile, &pieces) != GenerationEngine::Success) {
        if (progress)
            progress->reset();
        showAutoGenError(engine.errorText());
        return false;
    }
    if (progress)
        progress->reset();

    if (autoGenTemplateFile == GenerationDriver::TITLE_TEMPLATE) {
        out += GenerationDelivery::joinPieces(pieces);
        return true;
    }

    QTextEdit *editor = autoGenHooks.activeEditor ? autoGenHooks.activeEditor() : nullptr;
    if (!editor)
        return false;
    const QTextCursor cursor = editor->textCursor();
    if (cursor.isNull())
        return false;

    if (allowBatch && g_autoGenBatch) {
        QString error;
        if (!GenerationDelivery::writeBatchFile(file, pieces, &error)) {
            if (!error.isEmpty())
                showAutoGenError(error);
            return false;
        }
        return true;
    }

    cursorTrackingEnabled = false;
    GenerationDelivery::insertPieces(cursor, pieces, highlightAutoGenContent,
                                     highlightAutoGenContentColor, autoGenHooks.attachRecords);
    cursorTrackingEnabled = true;
    return true;
}

void MainWindow::autoGenStart()
{
    qDebug() << "void MainWindow::autoGenStart()";
    // The runs of one start read each template file once.
    autoGenReaderCache = std::make_shared<GenerationReaderCache>();
    GenerationDriver::start(
        autoGenTemplateFile, autoGenHooks,
        [this](QString &out, const QString &file) { return autoGenFinal(out, file); }, this);
    autoGenReaderCache.reset();
}

QStringList MainWindow::splitContentByAtomTemplate(const QString &content) const
{
    qDebug() << "QStringList MainWindow::splitContentByAtomTemplate(const QString&) const";
    return GenerationEngine::splitContentByAtomTemplate(content);
}

void MainWindow::autoGenFinal()
{
    qDebug() << "void MainWindow::autoGenFinal()";
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    const QString content = action->property("content").toString();
    for (const QString &part : splitContentByAtomTemplate(content)) {
        autoGenTemplateFile.clear();
        if (part.size() >= 2 && part.startsWith(QLatin1Char('[')) && part.endsWith(QLatin1Char(']'))) {
            const QString name = part.mid(1, part.size() - 2);
            // Only a valid atom name becomes a path.
            if (!GenerationEngine::isValidAtomName(name)) {
                showAutoGenError(GenerationEngine::unreadableText(GenerationEngine::atomFileName(name)));
                continue;
            }
            QString scratch;
            autoGenRun(scratch, GenerationEngine::atomFileName(name), false);
            continue;
        }
        QTextEdit *editor = autoGenHooks.activeEditor ? autoGenHooks.activeEditor() : nullptr;
        if (!editor)
            break;
        const QTextCursor cursor = editor->textCursor();
        if (cursor.isNull())
            break;
        GenerationDelivery::insertPlainParagraph(cursor, part);
    }
}

void MainWindow::setBlockUserData(QTextBlockUserData *userData)
{
    qDebug() << "void MainWindow::setBlockUserData(QTextBlockUserData*)";
    QTextEdit *editor = autoGenHooks.activeEditor ? autoGenHooks.activeEditor() : nullptr;
    QTextBlock block = editor ? editor->textCursor().block() : QTextBlock();
    if (!block.isValid()) {
        qCritical().noquote() << QStringLiteral("!block.isValid()");
        delete userData;
        return;
    }
    block.setUserData(userData);
}

void MainWindow::setBlockUserData(const QString &fileName, const QModelIndex &index,
                                  const QList<int> &indexPath)
{
    qDebug() << "void MainWindow::setBlockUserData(const QString&, const QModelIndex&, "
                "const QList<int>&)";
    Q_UNUSED(fileName)
    Q_UNUSED(index)
    Q_UNUSED(indexPath)
    QTextEdit *editor = autoGenHooks.activeEditor ? autoGenHooks.activeEditor() : nullptr;
    QTextBlock block = editor ? editor->textCursor().block() : QTextBlock();
    if (!block.isValid()) {
        qCritical().noquote() << QStringLiteral("!block.isValid()");
        return;
    }
    // An empty record list: the holder marks the paragraph as generated.
    if (autoGenHooks.attachRecords)
        autoGenHooks.attachRecords(block, GenerationRecordList());
}
