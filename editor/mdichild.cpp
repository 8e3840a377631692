/*
 * Edits one document as a sub-window: reads a file with a given or detected encoding, tracks
 * changes and writes the text back. loadFile suspends change tracking, fills the document, clears
 * the undo history, sets the current file and resumes tracking. Manual and automatic saves part
 * ways in save and then either write the document's file or keep a temporary copy. The encoding
 * and the unreadable-character flag left by loading decide how rich text is written and whether
 * the user is asked before overwriting. A watched file is taken off the shared file watcher during
 * a write and put back afterwards.
 */
#include "editor/mdichild.h"

#include "app/codes.h"
#include "app/globals.h"
#include "app/helpers.h"
#include "app/iconfiles.h"
#include "app/mainwindow.h"
#include "editor/documentreplace.h"
#include "editor/safesave.h"
#include "editor/textencoding.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColor>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QIcon>
#include <QImageReader>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryFile>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCodec>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <QWheelEvent>
#include <QtDebug>

#include <algorithm>
#include <iterator>
#include <memory>

// Shared by all editors, so new documents made on the same day differ in their number.
int MdiChild::untitledSequenceNumber = 1;

namespace {

const char kDocIcon[] = ":/Images/Doc_512x512.png";
const char kDocModifiedIcon[] = ":/Images/DocModified_512x512.png";
// The 25 characters before the label plus the 10 of the label itself, which fills positions 25 to
// 34.
const int kLogHeadLength = 35;
// In milliseconds, so a notice stays for 15 seconds.
const int kNoticeTimeout = 15000;

// Lets the constructor connect by name only to a signal that exists. A null object counts as
// having none, and the signature has to be in Qt's normalized form, without spaces or parameter
// names.
bool hasSignal(QObject *object, const char *signature)
{
    return object && object->metaObject()->indexOfSignal(signature) >= 0;
}

} // namespace

MdiChild::MdiChild(MainWindow *mainWindow, QWidget *parent) : QTextEdit(parent)
{
    qDebug() << "MdiChild::MdiChild(MainWindow*, QWidget*)";
    // MdiArea::resizeEvent reads a property of this name to tell web pages from other sub-windows.
    setProperty("SubWindowType", SUB_WINDOW_TYPE_TEXT_EDITOR);

    QSettings settings;
    const int backgroundType = settings.value(QStringLiteral("EditorBackgroundType"), 0).toInt();
    switch (backgroundType) {
    case BACKGROUND_TYPE_NONE:
        break;
    case BACKGROUND_TYPE_COLOR:
        changeBackground(settings.value(QStringLiteral("EditorBackgroundColor")).toString());
        break;
    case BACKGROUND_TYPE_PICTURE:
        changeBackground(settings.value(QStringLiteral("EditorBackgroundFileName")).toString());
        break;
    default:
        qWarning() << "Unknown background type =" << backgroundType;
        break;
    }

    // An accepted close deletes the editor, so closeEvent decides about its lifetime; pointers to
    // it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFormatting(QTextEdit::AutoAll);
    setMouseTracking(true);
    setUpPopups();

    // Without a main window given, the global one serves. If that is null too, hasSignal makes
    // both connections fall away.
    QObject *hub = mainWindow;
    if (!hub)
        hub = gp_mainWindow;
    if (hasSignal(hub, "fileChange(QString)"))
        connect(hub, SIGNAL(fileChange(QString)), this, SLOT(reloadFilePath(QString)));
    if (hasSignal(hub, "backgroundChange(QString)"))
        connect(hub, SIGNAL(backgroundChange(QString)), this, SLOT(changeBackground(QString)));

    // The font comes before setZoom at the end, which scales m_customFont to the zoom shared by
    // the editors.
    setCustomFont();
    setLineSpacing();

    connect(this, &QTextEdit::cursorPositionChanged, this, &MdiChild::highlightCurrentLineAndParagraph);
    // Ctrl+wheel over the text zooms every document.
    viewport()->installEventFilter(this);
    setZoom(g_zoomFactor);
}

void MdiChild::newFile()
{
    qDebug() << "void MdiChild::newFile()";
    untitled = true;
    // Eight date digits, an underscore and the running number: the first new document ends in
    // "_1", the next in "_2". It names no file on disk and serves as the title and as the proposal
    // in saveAs.
    currentFile = QDate::currentDate().toString(QStringLiteral("yyyyMMdd_"))
                  + QString::number(untitledSequenceNumber++);
    // Qt shows the modified mark in place of "[*]", so setWindowModified works only with this in
    // the title.
    setWindowTitle(QStringLiteral("[*]") + currentFile);
    trackModification(true);
}

// Returns false with the document unchanged when the file cannot be read. On success the old text,
// its undo history and its modified state are replaced. A known encoding in enc overrides
// detection and also rules out guessing rich text.
bool MdiChild::loadFile(const QString &fileName, const QString &enc)
{
    qDebug() << "bool MdiChild::loadFile(const QString&, const QString&): fileName =" << fileName
             << ", enc =" << enc;
    QFile file(fileName);
    QByteArray bytes;
    bool read = file.open(QIODevice::ReadOnly);
    if (read) {
        bytes = file.readAll();
        // readAll() returns what it got even if reading broke off, so the error state has to be
        // asked for. Otherwise half a file would pass as the whole.
        read = file.error() == QFileDevice::NoError;
    }
    if (!read) {
        QMessageBox::warning(this, QStringLiteral("Tessarine"),
                             tr("读取 %1 失败:\n%2.").arg(fileName, file.errorString()));
        return false;
    }
    file.close();

    QTextCodec *given = textCodecByName(enc);
    if (!enc.isEmpty() && !given)
        qWarning() << "Unknown encoding" << enc << ", detecting it instead";
    const QString detected = detectTextEncoding(bytes);
    // Detection decides both when enc is empty and when it names no known codec.
    QTextCodec *codec = given ? given : textCodecByName(detected);

    // Rich text is only guessed without a given encoding, and never for ".txt"
    // or for the developer's log files, whose lines often quote markup.
    QString text;
    bool lost = false;
    QTextCodec *richCodec = nullptr;
    const bool logName = fileName.endsWith(QLatin1String(".log"));
    // A possible log is decoded at once because isTsLogFile has to look at its characters. For
    // other files text stays null for now, which later shows that nothing has been decoded yet.
    if (logName && g_superUser)
        text = decodeText(bytes, codec, &lost);
    const bool log = logName && isTsLogFile(text);
    if (!given && !log && !fileName.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)) {
        // HTML can name its own character set in the head. codecForHtml prefers that name and
        // falls back to codec when it finds none.
        QTextCodec *htmlCodec = QTextCodec::codecForHtml(bytes, codec);
        bool htmlLost = false;
        QString html = decodeText(bytes, htmlCodec, &htmlLost);
        if (Qt::mightBeRichText(html))
            richCodec = htmlCodec;
        // The decoded text is also good as plain text if both codecs are the same, which saves a
        // second decoding. If they differ and the text is not rich, it is dropped and the pieces
        // are decoded with codec.
        if (richCodec || htmlCodec == codec) {
            text = std::move(html);
            lost = htmlLost;
        }
    }
    // A plain text is decoded in pieces on other threads while the editor
    // takes the pieces already decoded.
    std::unique_ptr<TextPieces> pieces;
    if (!richCodec && text.isNull())
        pieces = std::make_unique<TextPieces>(bytes, codec, TextPieces::piecesFor(bytes.size()));
    bytes.clear();

    // Filling the document emits contentsChanged, which would otherwise show a file just read as
    // modified.
    trackModification(false);
    writeByteOrderMark = false;
    if (richCodec) {
        // Stores the codec that really decoded the text, which can differ from the detected one;
        // documentBytes writes rich text back with it.
        encoding = QString::fromLatin1(richCodec->name());
        setHtml(text);
        toggleShowSymbol(false);
    } else if (log) {
        encoding = given ? enc : detected;
        setHtml(str2LogStr(text));
        // The log now carries added colour markup. Typing in it brings up the warning of
        // keyPressEvent.
        setReadOnly(true);
    } else {
        encoding = given ? enc : detected;
        // Each paragraph gets its line spacing as it is written.
        setPlainTextUnlaidOut(this, lineSpacingFormat(), [&](QTextCursor &cursor, const QTextCharFormat &format) {
            toggleShowSymbol(true);
            if (!pieces) {
                cursor.insertText(text, format);
                return;
            }
            // Each piece goes in at the cursor, behind the one before, so the loop has to take
            // them in ascending order.
            for (int i = 0; i < pieces->count(); ++i)
                cursor.insertText(pieces->take(i), format);
        });
    }
    // Asked only after the last piece was taken, when the result covers the whole text.
    if (pieces)
        lost = pieces->lost();
    if (lost)
        qWarning() << "Characters of" << fileName << "could not be read as" << codec->name();
    // Makes a manual save over this file ask first and an automatic one keep a copy instead.
    unreadableCharacters = lost;
    m_keptCopyNoticeShown = false;
    if (richCodec || log) {
        // The stacks are emptied next: the spacing of every paragraph records
        // no step to undo.
        const bool undoRedo = document()->isUndoRedoEnabled();
        document()->setUndoRedoEnabled(false);
        setLineSpacing();
        document()->setUndoRedoEnabled(undoRedo);
    }
    // Without this, undo could bring the previous text back under the name of the new file.
    document()->clearUndoRedoStacks();
    // Comes after the last change to the document because it clears the modified flag that filling
    // can have set.
    setCurrentFile(fileName);
    trackModification(true);
    // Also when unchanged: the status bar shows the file just read.
    emit encodingChanged(encoding);
    return true;
}

bool MdiChild::isTsLogFile(const QString &text)
{
    if (!g_superUser)
        return false;
    // Only the first line is tested, by the brackets around its label. The length test comes first
    // so that positions 25 and 34 exist.
    return text.length() > kLogHeadLength && text.at(25) == QLatin1Char('[')
           && text.at(34) == QLatin1Char(']');
}

QString MdiChild::str2LogStr(const QString &text)
{
    // Each key is 10 characters wide, padded with spaces, like the piece cut from the line. The
    // padding turns into no-break spaces because HTML would collapse ordinary ones.
    static const QList<QPair<QString, QString>> labels = {
        {QStringLiteral("[CRITICAL]"), QStringLiteral("<font color=\"red\">[CRITICAL]</font>")},
        {QStringLiteral("[DEBUG   ]"),
         QStringLiteral("<font color=\"blue\">[DEBUG&nbsp;&nbsp;&nbsp;]</font>")},
        {QStringLiteral("[FATAL   ]"),
         QStringLiteral("<font color=\"red\">[FATAL&nbsp;&nbsp;&nbsp;]</font>")},
        {QStringLiteral("[INFO    ]"),
         QStringLiteral("<font color=\"green\">[INFO&nbsp;&nbsp;&nbsp;&nbsp;]</font>")},
        {QStringLiteral("[WARNING ]"),
         QStringLiteral("<font color=\"yellow\">[WARNING&nbsp;]</font>")}};

    QStringList lines;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        // Also catches the empty string that split() gives after a final line break. Such lines
        // have no full label to compare and are kept as they are, escaped.
        if (line.length() < kLogHeadLength) {
            qWarning() << "Log line too short, s =" << line;
            lines << line.toHtmlEscaped() + QLatin1Char('\n');
            continue;
        }
        const QStringRef label = line.midRef(25, 10);
        QString replacement;
        for (const auto &row : labels) {
            if (label == row.first) {
                replacement = row.second;
                break;
            }
        }
        if (replacement.isEmpty()) {
            qWarning() << "Unknown type log line, s =" << line;
            lines << line.toHtmlEscaped();
            continue;
        }
        // Everything but the label is escaped, so markup quoted in a message appears as text.
        // Characters 0 to 24 stay in front, and the message resumes at 35.
        lines << line.left(25).toHtmlEscaped() + replacement + line.mid(35).toHtmlEscaped();
    }
    // The tag between the lines starts a new paragraph for each of them.
    return lines.join(QStringLiteral("<p/>"));
}

QString MdiChild::documentCharacters() const
{
    // toPlainText() would also turn every no-break space into a plain one.
    QString text = document()->toRawText();
    // One character is replaced by one character, so positions in the result match those in the
    // document. Line breaks within a paragraph come out as newlines too.
    for (QChar &c : text) {
        switch (c.unicode()) {
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
        case 0xFDD0: // frame start
        case 0xFDD1: // frame end
            c = QLatin1Char('\n');
            break;
        default:
            break;
        }
    }
    return text;
}

QByteArray MdiChild::documentBytes(bool rich, QString *usedEncoding) const
{
    *usedEncoding = QStringLiteral("UTF-8");
    // Plain text is written as UTF-8 whatever encoding it was read in; the encoding member matters
    // only for rich text.
    if (!rich) {
        QByteArray bytes;
        if (writeByteOrderMark)
            bytes = QByteArrayLiteral("\xEF\xBB\xBF");
        bytes += documentCharacters().toUtf8();
        return bytes;
    }
    QTextCodec *codec = textCodecByName(encoding);
    QTextCodec *utf8 = QTextCodec::codecForName("UTF-8");
    if (!codec)
        codec = utf8;
    if (codec != utf8) {
        // A codec that cannot hold every character would lose text: fall back.
        const QString html = document()->toHtml(codec->name());
        const QByteArray bytes = codec->fromUnicode(html);
        // Encoding and decoding again shows any loss. With ISO-8859-1, "é" survives the round trip
        // but "€" does not, so a document with a euro sign falls through to UTF-8.
        if (codec->toUnicode(bytes) == html) {
            *usedEncoding = encoding;
            return bytes;
        }
        qWarning() << "Encoding" << encoding << "cannot hold the document, writing UTF-8";
        codec = utf8;
    }
    // The HTML is made anew because its head names the character set, which has to match the bytes
    // written.
    return codec->fromUnicode(document()->toHtml(codec->name()));
}

int MdiChild::saveFile(const QString &fileName, const bool temp)
{
    qDebug() << "int MdiChild::saveFile(const QString&, const bool): fileName =" << fileName
             << ", temp =" << temp;
    // With temp set, fileName is not used: the copy gets a name of its own in the temporary
    // folder.
    return temp ? writeKeptCopy() : writeDocument(fileName, true);
}

// Keeps the characters without formatting in a new temporary file at each call. The current file
// and the modified flag stay as they are, so the document still counts as unsaved.
int MdiChild::writeKeptCopy()
{
    QString usedEncoding;
    const QByteArray content = documentBytes(false, &usedEncoding);
    QTemporaryFile copy;
    // Otherwise the file would be deleted as soon as the local object goes out of scope.
    copy.setAutoRemove(false);
    if (!copy.open()) {
        qCritical() << "tempFileName open failed!";
        return ERROR_CODE_FAILURE;
    }
    // A write can be short or stay in the buffer, so both the byte count and the flush have to
    // succeed.
    const bool written = copy.write(content) == content.size() && copy.flush();
    copy.close();
    if (!written) {
        qCritical() << "Save file failed:" << copy.fileName() << copy.errorString();
        // With automatic removal off, a broken copy has to be deleted by hand.
        copy.remove();
        return ERROR_CODE_FAILURE;
    }
    qInfo() << "Unsaved document kept in" << copy.fileName();
    return ERROR_CODE_SUCCESS;
}

// Writes the file and, on success, makes it the current one. On failure the name, the modified
// state and the watching stay as before. The flag chooses between a message box and a status bar
// notice that does not interrupt typing.
int MdiChild::writeDocument(const QString &fileName, bool reportInBox)
{
    // The suffix alone decides: ".tsd", in lower case, is written as HTML, anything else as plain
    // text.
    const bool rich = fileName.endsWith(QLatin1String(".tsd"));
    QString usedEncoding;
    const QByteArray content = documentBytes(rich, &usedEncoding);

    const QString watchedPath = canonicalOrAbsolutePath(fileName);
    const bool watched = gp_fileSystemWatcher && gp_fileSystemWatcher->files().contains(watchedPath);
    // The watch is lifted before writing so that this save is not reported as a change from
    // outside, which could lead to a reload.
    if (watched && !gp_fileSystemWatcher->removePath(watchedPath))
        qWarning() << "FileSystemWatcher removePath failed, path =" << watchedPath;

    const bool backup = QSettings().value(QStringLiteral("BackupFileBeforeSave"), 0).toInt() != 0;
    QString error;
    if (!saveFileSafely(fileName, content, backup, &error)) {
        qCritical() << "save File" << fileName << " error." << error;
        // The file on disk is untouched, so it is still watched.
        if (watched)
            gp_fileSystemWatcher->addPath(watchedPath);
        if (reportInBox)
            QMessageBox::warning(this, QStringLiteral("Tessarine"),
                                 tr("保存 %1 失败:\n%2").arg(QDir::toNativeSeparators(fileName), error));
        else
            showNotice(tr("自动保存 %1 失败: %2").arg(QDir::toNativeSeparators(fileName), error));
        return ERROR_CODE_FAILURE;
    }
    qDebug() << "Save file succeed:" << fileName;

    // Has to follow the write: the canonical path of a new file is empty until the file exists.
    setCurrentFile(fileName);
    if (gp_fileSystemWatcher && !currentFile.isEmpty())
        gp_fileSystemWatcher->addPath(currentFile);
    setSubWindowIcon(QString::fromLatin1(kDocIcon));
    // The file now holds what the editor shows, replacement characters included.
    if (usedEncoding != encoding || unreadableCharacters) {
        // Example: a text read as GBK and saved as ".txt" was written as UTF-8, so the editor now
        // reports UTF-8.
        encoding = usedEncoding;
        unreadableCharacters = false;
        emit encodingChanged(encoding);
    }
    return ERROR_CODE_SUCCESS;
}

// Overwrites at once if the file was read without loss, else asks first. Dismissing the question
// gives the cancelled code, so callers can tell it from a failed write.
int MdiChild::saveOverCurrentFile()
{
    if (!unreadableCharacters)
        return writeDocument(currentFile, true);
    QMessageBox box(QMessageBox::Warning, tr("警告"),
                    tr("'%1' 含有无法识别的字符, 保存后将无法恢复原文, 确定保存吗?")
                        .arg(userFriendlyCurrentFile()),
                    QMessageBox::NoButton, this);
    QPushButton *saveButton = box.addButton(tr("保存"), QMessageBox::AcceptRole);
    QPushButton *saveAsButton = box.addButton(tr("另存为"), QMessageBox::ActionRole);
    QPushButton *cancelButton = box.addButton(tr("取消"), QMessageBox::RejectRole);
    // Enter leads to another file name rather than to overwriting, and Escape counts as Cancel.
    box.setDefaultButton(saveAsButton);
    box.setEscapeButton(cancelButton);
    box.exec();
    if (box.clickedButton() == saveButton)
        return writeDocument(currentFile, true);
    if (box.clickedButton() == saveAsButton)
        return saveAs();
    return ERROR_CODE_SAVE_AS_CANCELLED;
}

// A manual save writes even an unmodified document, and asks for a name if it has none. An
// automatic one skips unmodified documents and asks no question: it writes the named file or keeps
// a temporary copy.
int MdiChild::save(bool manual)
{
    qDebug() << "int MdiChild::save(bool): manual =" << manual;
    const bool modified = document()->isModified();
    if (!untitled) {
        if (manual)
            return saveOverCurrentFile();
        if (!modified)
            return ERROR_CODE_SUCCESS;
        if (!unreadableCharacters)
            return writeDocument(currentFile, false);
        // Writing over the original needs the user's word: keep a copy meanwhile.
        if (!m_keptCopyNoticeShown) {
            m_keptCopyNoticeShown = true;
            showNotice(tr("'%1' 含有无法识别的字符, 未自动保存, 请手工保存或另存为")
                           .arg(userFriendlyCurrentFile()));
        }
        // Success here means only that the copy was written. The document stays modified, so the
        // next automatic save makes another copy.
        return writeKeptCopy();
    }
    if (manual)
        return saveAs();
    if (!modified)
        return ERROR_CODE_SUCCESS;
    // Said once per document, never in a box that stops the typing.
    if (!m_keptCopyNoticeShown) {
        m_keptCopyNoticeShown = true;
        showNotice(tr("当前文档已被修改，但尚未保存，请尽快指定文件名并保存!"));
    }
    return writeKeptCopy();
}

void MdiChild::showNotice(const QString &text)
{
    qInfo().noquote() << text;
    // An editor whose top-level window is no QMainWindow has no status bar to use, and the notice
    // then appears only in the log.
    if (auto *mainWindow = qobject_cast<QMainWindow *>(window()))
        mainWindow->statusBar()->showMessage(text, kNoticeTimeout);
}

int MdiChild::saveAs()
{
    qDebug() << "int MdiChild::saveAs()";
    QSettings settings;
    const QString lastPathKey = QStringLiteral("LastOpenFilePath");
    const QString startFolder = settings.contains(lastPathKey)
                                    ? settings.value(lastPathKey).toString()
                                    : QDir::homePath();
    const QString txtFilter = tr("txt 文件 (*.txt)");
    const QString tsdFilter = tr("tsd 文件 (*.tsd)");
    const QString allFilter = tr("所有文件 (*)");
    // Holds for an untitled document only: a non-zero DefaultFileFormat preselects tsd, otherwise
    // txt. A titled one takes its filter from its suffix further down.
    QString selectedFilter =
        settings.value(QStringLiteral("DefaultFileFormat"), 0).toInt() != 0 ? tsdFilter : txtFilter;
    // A titled document proposes its own path, under the filter that keeps its
    // suffix (the dialog rewrites a suffix to the filter's); an untitled one
    // proposes its name in the start folder.
    QString proposal = startFolder + QDir::separator() + currentFile;
    if (!untitled) {
        proposal = currentFile;
        const QString suffix = QFileInfo(currentFile).suffix();
        selectedFilter = suffix == QLatin1String("tsd")   ? tsdFilter
                         : suffix == QLatin1String("txt") ? txtFilter
                                                          : allFilter;
    }

    // The dialog's own overwrite question is off because a suffix can still be added below: it
    // would ask about "notes" while "notes.txt" gets written.
    QString name = QFileDialog::getSaveFileName(
        this, tr("保存文件"), proposal, txtFilter + QStringLiteral(";;") + tsdFilter
                                          + QStringLiteral(";;") + allFilter,
        &selectedFilter, QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    if (name.isEmpty())
        return ERROR_CODE_SAVE_AS_CANCELLED;

    // With the txt filter "notes" becomes "notes.txt" and "notes.md" becomes "notes.md.txt", while
    // "notes.TXT" stays. The filter for all files adds nothing.
    if (selectedFilter == tsdFilter && !name.endsWith(QLatin1String(".tsd"), Qt::CaseInsensitive))
        name += QLatin1String(".tsd");
    else if (selectedFilter == txtFilter
             && !name.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
        name += QLatin1String(".txt");

    // Asked about the final name, suffix included. Any answer but OK counts as cancelled, with
    // nothing written.
    if (QFileInfo::exists(name)
        && QMessageBox::warning(this, tr("警告"), tr("文件: %1 已经存在，确定要覆盖吗?").arg(name),
                                QMessageBox::Ok | QMessageBox::Cancel)
               != QMessageBox::Ok)
        return ERROR_CODE_SAVE_AS_CANCELLED;

    settings.setValue(lastPathKey, QFileInfo(name).absolutePath());
    return saveFile(name, false);
}

// True means the document may go: it was unmodified, was saved, or the user gave up the changes. A
// failed or cancelled save gives false and so keeps the window open.
bool MdiChild::maybeSave()
{
    qDebug() << "bool MdiChild::maybeSave()";
    if (!document()->isModified())
        return true;
    QMessageBox box(QMessageBox::Warning, tr("警告"),
                    tr("'%1' 已经修改，是否保存?").arg(userFriendlyCurrentFile()),
                    QMessageBox::Cancel | QMessageBox::Save | QMessageBox::Discard, this);
    box.button(QMessageBox::Cancel)->setText(tr("取消"));
    box.button(QMessageBox::Save)->setText(tr("保存"));
    box.button(QMessageBox::Discard)->setText(tr("不保存"));
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    const int answer = box.exec();
    if (answer == QMessageBox::Save)
        return (untitled ? saveAs() : saveOverCurrentFile()) == ERROR_CODE_SUCCESS;
    return answer == QMessageBox::Discard;
}

// The file has to exist, since the canonical path of a missing one is empty. Marks the document as
// equal to the file, so call it only after a complete read or write.
void MdiChild::setCurrentFile(const QString &fileName)
{
    qDebug() << "void MdiChild::setCurrentFile(const QString&): fileName =" << fileName;
    currentFile = QFileInfo(fileName).canonicalFilePath();
    untitled = false;
    // The document's flag and the window's mark are separate states, and both have to be cleared.
    document()->setModified(false);
    setWindowModified(false);
    setWindowTitle(QStringLiteral("[*]") + userFriendlyCurrentFile());
}

QString MdiChild::userFriendlyCurrentFile() const
{
    return QFileInfo(currentFile).fileName();
}

bool MdiChild::reloadFile(const QString &enc)
{
    qDebug() << "bool MdiChild::reloadFile(const QString&): enc =" << enc;
    return loadFile(currentFile, enc);
}

void MdiChild::reloadFilePath(QString path)
{
    qDebug() << "void MdiChild::reloadFilePath(QString): path =" << path;
    // The signal goes to each connected editor, so an editor answers only for its own file. The
    // path is compared as it came first and resolved only if that fails.
    if (untitled || (path != currentFile && canonicalOrAbsolutePath(path) != currentFile))
        return;
    // A file replaced by renaming drops out of the watcher: watch the new one.
    if (loadFile(currentFile, QString()) && gp_fileSystemWatcher
        && !gp_fileSystemWatcher->files().contains(currentFile))
        gp_fileSystemWatcher->addPath(currentFile);
}

// Only records the name: the text is not converted or read again. It takes effect when a ".tsd"
// file is saved next, while a plain save sets it back to UTF-8.
void MdiChild::setEncoding(const QString &enc)
{
    qDebug() << "void MdiChild::setEncoding(const QString&): enc =" << enc;
    encoding = enc;
    emit encodingChanged(encoding);
}

bool MdiChild::isUsableBackgroundPicture(const QString &path)
{
    // The path is placed between quotes in a style sheet. A quote or a backslash would end or
    // alter the string there, and changeBackground adds no escaping.
    for (const QChar c : path) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    }
    const QFileInfo info(path);
    // canRead() looks at the file's content, so a file with a picture suffix but no picture in it
    // is refused.
    return info.isFile() && info.isReadable() && QImageReader(path).canRead();
}

// Takes colour and picture through one parameter: a leading "#" means a colour, empty text removes
// the background, and the rest is taken as a picture path.
void MdiChild::changeBackground(QString colorFileName)
{
    qDebug() << "void MdiChild::changeBackground(QString): colorFileName =" << colorFileName;
    // Anything but a colour or a picture is refused: the style sheet stays.
    if (colorFileName.startsWith(QLatin1Char('#'))) {
        if (!QColor::isValidColor(colorFileName)) {
            qWarning() << "Refused background colour" << colorFileName;
            return;
        }
        // name() gives the full form, so "#f00" goes into the style sheet as "#ff0000".
        setStyleSheet(QStringLiteral("MdiChild { background-color: ") + QColor(colorFileName).name()
                      + QStringLiteral("; }"));
    } else if (colorFileName.isEmpty()) {
        setStyleSheet(QString());
    } else if (!isUsableBackgroundPicture(colorFileName)) {
        qWarning() << "Refused background picture" << colorFileName;
    } else {
        setStyleSheet(QStringLiteral("MdiChild { background-image: url(\"") + colorFileName
                      + QStringLiteral("\"); }"));
    }
}

void MdiChild::setCustomFont()
{
    qDebug() << "void MdiChild::setCustomFont()";
    QSettings settings;
    if (settings.value(QStringLiteral("EditorFontType"), 0).toInt() != 1) {
        setFont(QFont());
        return;
    }
    QFont font(settings.value(QStringLiteral("EditorFontFamily")).toString());
    const double size = settings.value(QStringLiteral("EditorFontSize"), 0).toDouble();
    // A missing or zero size leaves the font without one of its own, and setZoom then works from
    // the application font's.
    if (size > 0)
        font.setPointSizeF(size);
    m_customFont = font;
    // Sets the font by way of the zoom, so a change of font keeps the current zoom level.
    setZoom(m_zoomPercent);
}

QTextBlockFormat MdiChild::lineSpacingFormat()
{
    QSettings settings;
    const double spacing = settings.value(QStringLiteral("LineSpacing"), 0).toDouble();
    QTextBlockFormat format;
    // LineSpacing 1.5 gives 150 percent. A value below 1, also the default 0, selects a fixed
    // height, where anything outside 10 to 30 becomes 15.
    if (spacing < 1.0) {
        int height = settings.value(QStringLiteral("LineSpacingFixedValue"), 0).toInt();
        if (height < 10 || height > 30)
            height = 15;
        format.setLineHeight(height, QTextBlockFormat::FixedHeight);
    } else {
        format.setLineHeight(spacing * 100, QTextBlockFormat::ProportionalHeight);
    }
    return format;
}

void MdiChild::setLineSpacing()
{
    qDebug() << "void MdiChild::setLineSpacing()";
    const bool modified = document()->isModified();
    const QTextBlockFormat format = lineSpacingFormat();
    // Changing paragraph formats emits contentsChanged like an edit. The flag makes
    // documentWasModified ignore it, and the saved modified state is put back before the flag is
    // cleared.
    m_changingLayout = true;
    textCursor().mergeBlockFormat(format);
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(format);
    document()->setModified(modified);
    m_changingLayout = false;
}

void MdiChild::toggleShowSymbol(bool on)
{
    qDebug() << "void MdiChild::toggleShowSymbol(bool): on =" << on;
    QTextOption option;
    // The new option replaces the document's old one as a whole, so the wrap mode has to be
    // carried over.
    option.setWrapMode(wordWrapMode());
    if (on)
        option.setFlags(QTextOption::Flags(QSettings().value(QStringLiteral("ShowSymbol"), 0).toInt()));
    document()->setDefaultTextOption(option);
}

void MdiChild::toggleHighlighter()
{
    qDebug() << "void MdiChild::toggleHighlighter()";
    // A run that rewrote the text leaves the highlights where they were.
    highlightCurrentLineAndParagraph();
}

void MdiChild::autoFormat()
{
    qDebug() << "void MdiChild::autoFormat()";
    QTextDocument *doc = document();
    QTextCursor cursor(doc);
    // Groups all changes into one step, so a single undo takes back the whole formatting.
    cursor.beginEditBlock();
    // From the end, so that joining never disturbs the paragraphs still to test:
    // the break after every non-empty paragraph goes.
    for (QTextBlock block = doc->lastBlock(); block.previous().isValid();) {
        // Fetched before the deletion, which merges the current block into this one. length()
        // counts the paragraph's end too, so an empty paragraph has length 1. The lines "a", "b",
        // an empty one and "c" become "ab" and "c".
        const QTextBlock previous = block.previous();
        if (previous.length() > 1) {
            cursor.setPosition(block.position());
            cursor.deletePreviousChar();
        }
        block = previous;
    }
    const QString twoSpaces = QStringLiteral("  ");
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        if (block.length() <= 1)
            continue;
        // Brings each non-empty paragraph to at least two leading spaces: "ab" gets two, " ab"
        // gets one more, and a paragraph that already starts with two is skipped below.
        const QString head = doc->characterAt(block.position()) == QLatin1Char(' ')
                                 ? QStringLiteral(" ")
                                 : twoSpaces;
        if (head.length() == 1 && doc->characterAt(block.position() + 1) == QLatin1Char(' '))
            continue;
        cursor.setPosition(block.position());
        cursor.insertText(head);
    }
    cursor.endEditBlock();
}

void MdiChild::highlightCurrentLineAndParagraph()
{
    QList<QTextEdit::ExtraSelection> selections;
    const QColor window = palette().color(QPalette::Active, QPalette::Window);
    // The window colour with one component moved by step, back when it would overflow.
    auto highlight = [this, &window](void (QColor::*set)(int), int value, int step) {
        // With blue at 200 and a step of 30 the result is 230. At 240 the sum of 270 would
        // overflow, so 210 is used and the colour still differs.
        QColor color = window;
        (color.*set)(value + step > 255 ? value - step : value + step);
        color.setAlpha(255);
        QTextEdit::ExtraSelection selection;
        selection.format.setBackground(QBrush(color));
        selection.format.setProperty(QTextFormat::FullWidthSelection, true);
        selection.cursor = textCursor();
        return selection;
    };
    if (g_highlightCurrentParagraph && !isReadOnly()) {
        QTextEdit::ExtraSelection paragraph = highlight(&QColor::setBlue, window.blue(), 30);
        // Stretches the selection over the whole paragraph, which can take up several lines on the
        // screen.
        paragraph.cursor.movePosition(QTextCursor::StartOfBlock);
        paragraph.cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        selections.append(paragraph);
    }
    if (g_highlightCurrentLine) {
        QTextEdit::ExtraSelection line = highlight(&QColor::setRed, window.red(), 100);
        // Selected text would otherwise be coloured along with it; the bare caret marks just its
        // own line.
        line.cursor.clearSelection();
        selections.append(line);
    }
    // Runs at each cursor move, so nothing is set when there were no highlights and there are none
    // now. An empty list still has to be set once to remove old ones.
    if (!selections.isEmpty() || !extraSelections().isEmpty())
        setExtraSelections(selections);
}

void MdiChild::setZoom(int percent)
{
    m_zoomPercent = qBound(minimumZoom, percent, maximumZoom);
    // Scaling starts from the unzoomed font each time, so repeated zooming does not add up
    // rounding errors. At 100 percent the font is used as it is.
    QFont zoomed = m_customFont;
    if (m_zoomPercent != 100) {
        // The custom font can lack a size; resolve() fills what is missing from the application
        // font.
        const QFont base = m_customFont.resolve(QApplication::font(this));
        // A font sized in pixels reports a point size of -1 and is scaled in pixels, down to 1 at
        // the least. A font of 12 points at 150 percent gets 18.
        if (base.pointSizeF() > 0)
            zoomed.setPointSizeF(base.pointSizeF() * m_zoomPercent / 100.0);
        else
            zoomed.setPixelSize(qMax(1, qRound(base.pixelSize() * m_zoomPercent / 100.0)));
    }
    setFont(zoomed);
}

int MdiChild::zoomLevelAfter(int percent, int steps)
{
    // Has to stay in ascending order, because upper_bound searches it by halves.
    static const int levels[] = {minimumZoom, 33,  50,  67,  75,  90,   100,  110,  125,  150, 175,
                                 200,         250, 300, 400, 500, 600, 800, 1000, 1200, maximumZoom};
    const int *first = std::begin(levels);
    const int *last = std::end(levels) - 1;
    // The level at or just below percent, then the steps from there.
    const int *at = std::upper_bound(first, last + 1, percent);
    at = at == first ? first : at - 1;
    // From 120 the level below is 110. One step up gives 125, but one step down should stop at 110
    // itself, so reaching it already uses up that step.
    if (steps < 0 && *at < percent)
        ++steps;
    // Steps beyond either end stop at the first or last level, so a fast turn of the wheel stays
    // within the table.
    const std::ptrdiff_t index = qBound<std::ptrdiff_t>(0, (at - first) + steps, last - first);
    return first[index];
}

void MdiChild::documentWasModified()
{
    if (m_changingLayout)
        return;
    // Asks the document rather than setting true, because undoing back to the saved state clears
    // its flag.
    setWindowModified(document()->isModified());
    setSubWindowIcon(QString::fromLatin1(kDocModifiedIcon));
}

void MdiChild::keyPressEvent(QKeyEvent *e)
{
    // Shortcuts such as Ctrl+C carry text but change nothing in a read-only document, so they
    // bring no warning. Arrow keys have no text and pass anyway.
    const bool shortcut = e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    if (isReadOnly() && !e->text().isEmpty() && !shortcut)
        QMessageBox::warning(this, tr("警告"), tr("当前文档为只读模式, 请取消只读模式后再修改!"));
    // The method is looked up by name first, so a main window without it is left alone. The key
    // still goes on to the base class.
    if (e->key() == Qt::Key_Insert && gp_mainWindow
        && gp_mainWindow->metaObject()->indexOfMethod("toggleInsertOverwriteMode()") >= 0)
        QMetaObject::invokeMethod(gp_mainWindow, "toggleInsertOverwriteMode");
    QTextEdit::keyPressEvent(e);
}

void MdiChild::closeEvent(QCloseEvent *event)
{
    qDebug() << "void MdiChild::closeEvent(QCloseEvent*)";
    if (maybeSave())
        event->accept();
    else
        event->ignore();
}

void MdiChild::showEvent(QShowEvent *event)
{
    QTextEdit::showEvent(event);
}

bool MdiChild::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel)
        return QTextEdit::eventFilter(watched, event);
    auto *wheel = static_cast<QWheelEvent *>(event);
    // Needs Ctrl alone: with Shift held as well, the event takes its usual way.
    if (wheel->modifiers() != Qt::ControlModifier)
        return QTextEdit::eventFilter(watched, event);
    // One step per notch (120); fine-grained wheels add up to one.
    m_wheelRemainder += wheel->angleDelta().y();
    // Two turns of 80 show the sum at work: the first gives no step and leaves 80, the second
    // makes 160, which is one step with 40 left over. Turning back counts the same way with
    // negative values.
    const int steps = m_wheelRemainder / QWheelEvent::DefaultDeltasPerStep;
    m_wheelRemainder %= QWheelEvent::DefaultDeltasPerStep;
    if (steps != 0) {
        const int level = zoomLevelAfter(m_zoomPercent, steps);
        // The main window passes the level on to the open documents; without one only this editor
        // zooms.
        if (gp_mainWindow)
            gp_mainWindow->zoomMdi(level);
        else
            setZoom(level);
    }
    // Consumed: the text would otherwise scroll by pages as well.
    return true;
}

void MdiChild::setSubWindowIcon(const QString &fileName)
{
    // In the document area the icon belongs to the sub-window around the editor. Without such a
    // parent the editor's own window icon is used.
    QWidget *window = qobject_cast<QMdiSubWindow *>(parentWidget());
    if (!window)
        window = this;
    // Every keystroke asks for the modified icon: read and set it only once.
    static const char iconProperty[] = "iconFile";
    if (window->property(iconProperty).toString() == fileName)
        return;
    // Kept on the window that bears the icon, so the comparison above holds for what that window
    // shows.
    window->setProperty(iconProperty, fileName);
    window->setWindowIcon(IconFiles::icon(fileName));
}

void MdiChild::trackModification(bool on)
{
    // A second connect would call documentWasModified twice for each change, so calls that change
    // nothing have to end here.
    if (on == m_trackingModification)
        return;
    m_trackingModification = on;
    if (on)
        connect(document(), &QTextDocument::contentsChanged, this, &MdiChild::documentWasModified);
    else
        disconnect(document(), &QTextDocument::contentsChanged, this, &MdiChild::documentWasModified);
}
