/*
 * Manages the main window's documents: it creates, opens, finds and saves editor sub-windows,
 * keeps the recent-file list, reacts to files changed on disk, switches encodings and feeds the
 * editor status bar. Most commands start from activeMdiChild() and do nothing without a document.
 * Opening by dialog, tree index or recent entry ends in open(const QString &), which loads the
 * file, records it and puts its path under the file watcher. Reported changes go through
 * fileChanged() to a prompt at once, or wait in two queues that event() drains when the window is
 * activated again.
 */
#include "app/mainwindow.h"

#include "app/globals.h"
#include "app/helpers.h"
#include "app/iconfiles.h"
#include "editor/mdiarea.h"
#include "editor/mdichild.h"
#include "editor/safesave.h"
#include "editor/tsfilesystemmodel.h"
#include "templates/templatedialog.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QIcon>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QModelIndex>
#include <QMutex>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextCursor>
#include <QToolButton>
#include <QUrl>
#include <QtDebug>

namespace {

// Codec names of the encoding actions, by their data.
const char *const encodingCodecNames[] = {"Big5", "Big5-HKSCS", "GB18030", "GB2312", "UTF-8"};
// Index into encodingCodecNames, here GB18030. The array, the action data 0 to 4 and encodingActs
// share one order, so a change to one has to be made in all three.
const int defaultEncodingAction = 2;
// In bytes; 52428800 / 1048576 = 50, and the comparison is >=, so a file of exactly 50 MB already
// brings up the question.
const qint64 largeFileSize = 52428800;
// In milliseconds, as QStatusBar::showMessage() expects: 7 seconds.
const int statusMessageTimeout = 7000;

// Only keeps the pending-change lists from being drained inside a drain.
QMutex fileChangeMutex;

// The suffix test respects letter case, so a path ending in ".TSM" counts as a document. The
// answer selects the queue, the prompt text and the reload signal for a changed file.
bool isTemplatePath(const QString &path)
{
    return path.endsWith(QLatin1String(".tsm")) || path.endsWith(QLatin1String(".db"));
}

// Looks the slot up by its signature at run time, so connections can be left out when the slot
// does not exist. indexOfSlot() needs the normalized form, such as
// "currentCharFormatChanged(QTextCharFormat)", without const, & or extra blanks.
bool hasSlot(const QObject *object, const char *signature)
{
    return object->metaObject()->indexOfSlot(signature) >= 0;
}

// QMdiArea offers no accessor for its tab bar, so it is looked up among the child objects. The
// result is null while the area has no such child, hence the checks at the callers.
QTabBar *documentTabBar(const QMdiArea *area)
{
    return area->findChild<QTabBar *>();
}

} // namespace

// Falls back to the earliest created sub-window when the area has no current one, so commands
// still find a document then. The result is null without sub-windows, or when the chosen one holds
// a widget that is not an MdiChild.
MdiChild *MainWindow::activeMdiChild() const
{
    if (QMdiSubWindow *current = mdiArea->currentSubWindow())
        return qobject_cast<MdiChild *>(current->widget());
    const QList<QMdiSubWindow *> windows = mdiArea->subWindowList(QMdiArea::CreationOrder);
    if (!windows.isEmpty())
        return qobject_cast<MdiChild *>(windows.first()->widget());
    return nullptr;
}

// Builds an editor in its own sub-window and wires it up, but neither shows nor fills it;
// newFile() and open() do that afterwards. The sub-window becomes the editor's parent, which
// open() relies on to get back to it.
MdiChild *MainWindow::createMdiChild()
{
    qDebug() << "MdiChild* MainWindow::createMdiChild()";
    auto *child = new MdiChild(this);
    QMdiSubWindow *window = mdiArea->addSubWindow(child);
    window->setWindowIcon(IconFiles::icon(QStringLiteral(":/Images/Doc_512x512.png")));

    // The new window is already counted here, so 1 means it is the first document. Later documents
    // leave the status bar as the user has set it.
    if (mdiArea->subWindowList().size() == 1) {
        statusBar()->show();
        showStatusBarAct->setChecked(true);
    }
    if (settings.contains(QStringLiteral("LineWrap")))
        child->setLineWrapMode(settings.value(QStringLiteral("LineWrap")).toInt() != 0
                                   ? QTextEdit::WidgetWidth
                                   : QTextEdit::NoWrap);

    connect(child, SIGNAL(copyAvailable(bool)), cutAct, SLOT(setEnabled(bool)));
    connect(child, SIGNAL(copyAvailable(bool)), copyAct, SLOT(setEnabled(bool)));
    // The editor labels follow the active document only, not one in the background.
    connect(child, &QTextEdit::cursorPositionChanged, this, [this, child] {
        if (child == activeMdiChild()) {
            updateLineLabelOnStatusBar();
            alignmentChanged(child->alignment());
        }
    });
    // This connection hangs on the document object the editor has now. Giving the editor another
    // one with setDocument() would silence the count until it is connected again.
    connect(child->document(), &QTextDocument::contentsChanged, this, [this, child] {
        if (child == activeMdiChild())
            scheduleCharactersCount();
    });
    // A (re)load announces itself through its encoding: the whole bar follows.
    connect(child, &MdiChild::encodingChanged, this, [this, child](const QString &encoding) {
        if (child != activeMdiChild())
            return;
        updateCharactersCountOnStatusBar();
        updateEncodingLabelOnStatusBar(encoding);
        updateLineLabelOnStatusBar();
    });
    // The editing commands' slots, once they are there.
    if (hasSlot(this, "cursorPositionChanged()"))
        connect(child, SIGNAL(cursorPositionChanged()), this, SLOT(cursorPositionChanged()));
    if (hasSlot(this, "currentCharFormatChanged(QTextCharFormat)")) {
        connect(child, SIGNAL(currentCharFormatChanged(QTextCharFormat)), this,
                SLOT(currentCharFormatChanged(QTextCharFormat)));
        // The signal reports changes from now on, so the slot is called once by hand to pick up
        // the format the editor starts with.
        QMetaObject::invokeMethod(this, "currentCharFormatChanged",
                                  Q_ARG(QTextCharFormat, child->currentCharFormat()));
    }
    return child;
}

void MainWindow::newFile()
{
    qDebug() << "void MainWindow::newFile()";
    MdiChild *child = createMdiChild();
    child->newFile();
    child->showMaximized();

    // Has to follow showMaximized(): the tooltip goes to the current tab, which should by then be
    // the new document's.
    if (QTabBar *tabBar = documentTabBar(mdiArea))
        tabBar->setTabToolTip(tabBar->currentIndex(), child->currentFile);
    updateCharactersCountOnStatusBar();
    updateEncodingLabelOnStatusBar(QString());
    updateLineLabelOnStatusBar();
}

// Asks for a file, confirms a large one, then hands over to the overload that loads it. The start
// folder is the one of the previous choice, or the home folder if none is stored.
void MainWindow::open()
{
    qDebug() << "void MainWindow::open()";
    const QString lastPathKey = QStringLiteral("LastOpenFilePath");
    const QString startFolder = settings.contains(lastPathKey) ? settings.value(lastPathKey).toString()
                                                               : QDir::homePath();
    const QString fileName = QFileDialog::getOpenFileName(
        this, tr("打开文档"), startFolder,
        tr("txt 文件 (*.txt);;tsd 文件 (*.tsd);;所有文件 (*)"), nullptr,
        QFileDialog::DontUseNativeDialog);
    if (fileName.isEmpty())
        return;

    const QFileInfo info(fileName);
    // The size shown is a whole number: 53000000 bytes are 50.5 MB and appear as 50, because the
    // division by 1048576 drops the remainder.
    if (info.size() >= largeFileSize) {
        QMessageBox box(QMessageBox::Warning, tr("警告"),
                        tr("打开大文件的速度可能会很慢, 确定要继续吗? \n%1的大小为: %2MB")
                            .arg(info.fileName())
                            .arg(info.size() / 1048576),
                        QMessageBox::Ok | QMessageBox::Cancel, this);
        if (box.exec() != QMessageBox::Ok)
            return;
    }
    open(fileName);
    // Stores the folder, not the file, and is reached after both cancel paths, so a cancelled
    // dialog or warning leaves the remembered folder as it was.
    settings.setValue(lastPathKey, info.absolutePath());
}

// Loads a file into a new sub-window, or activates the one that already shows it. The steps for a
// successful load come after loadFile(), so a failure leaves the recent list, the watcher and a
// blank document untouched.
void MainWindow::open(const QString &fileName)
{
    qDebug() << "void MainWindow::open(const QString&)" << "fileName =" << fileName;
    // A fresh, empty document left alone gives way to the file.
    QMdiSubWindow *blank = nullptr;
    // Must run before createMdiChild(): afterwards the list would hold two windows and the blank
    // document would no longer be recognised as the only one.
    const QList<QMdiSubWindow *> windows = mdiArea->subWindowList(QMdiArea::CreationOrder);
    if (windows.size() == 1) {
        MdiChild *only = activeMdiChild();
        if (only && only->untitled && only->document()->isEmpty() && !only->document()->isModified())
            blank = windows.first();
    }

    if (QMdiSubWindow *existing = findMdiChild(fileName)) {
        mdiArea->setActiveSubWindow(existing);
        return;
    }

    MdiChild *child = createMdiChild();
    // addSubWindow() made the sub-window the editor's parent, so this is the window to take down
    // if loading fails.
    auto *window = qobject_cast<QMdiSubWindow *>(child->parentWidget());
    if (!child->loadFile(fileName, QString())) {
        // removeSubWindow() detaches the window without deleting it, and nobody owns it
        // afterwards. deleteLater() frees it, together with the editor inside, once control is
        // back in the event loop.
        mdiArea->removeSubWindow(window);
        window->deleteLater();
        return;
    }

    child->showMaximized();
    addRecentFile(fileName);
    if (QTabBar *tabBar = documentTabBar(mdiArea))
        tabBar->setTabToolTip(tabBar->currentIndex(), child->currentFile);
    updateRecentFilesActions();
    updateCharactersCountOnStatusBar();
    updateEncodingLabelOnStatusBar(QString());
    updateLineLabelOnStatusBar();
    // The canonical spelling matters: QFileSystemWatcher reports a path as it was added, and
    // showsDocument() compares that text with the document's currentFile.
    if (gp_fileSystemWatcher)
        gp_fileSystemWatcher->addPath(canonicalOrAbsolutePath(fileName));
    // The blank document goes last, when the file has been loaded and shown; after a failed load
    // the user still has it.
    if (blank) {
        mdiArea->removeSubWindow(blank);
        blank->deleteLater();
    }
    // After the activation, whose new status bar would hide it.
    statusBar()->showMessage(child->unreadableCharacters
                                 ? tr("文档加载成功, 但含有无法识别的字符 (显示为 \uFFFD), 请检查编码")
                                 : tr("文档加载成功"),
                             statusMessageTimeout);
}

// Folders and invalid indexes are ignored. Names ending in ".txt" or ".tsd", in lower case, open
// as documents; other files go to the application the system has set for them.
void MainWindow::open(const QModelIndex &index)
{
    qDebug() << "void MainWindow::open(const QModelIndex&)";
    if (!fileSystemModel || !index.isValid() || fileSystemModel->isDir(index))
        return;
    const QString name = index.data(Qt::DisplayRole).toString();
    const QString path = fileSystemModel->filePath(index);
    if (name.endsWith(QLatin1String(".txt")) || name.endsWith(QLatin1String(".tsd")))
        open(path);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QMdiSubWindow *MainWindow::findMdiChild(const QString &fileName) const
{
    // canonicalFilePath() resolves links and dot segments, so several spellings of one file lead
    // to the same window. It is empty for a file that does not exist; without the check below,
    // that empty text would be compared with currentFile.
    const QString canonicalFilePath = QFileInfo(fileName).canonicalFilePath();
    if (canonicalFilePath.isEmpty())
        return nullptr;
    for (QMdiSubWindow *window : mdiArea->subWindowList(QMdiArea::CreationOrder)) {
        auto *child = qobject_cast<MdiChild *>(window->widget());
        if (child && child->currentFile == canonicalFilePath)
            return window;
    }
    return nullptr;
}

void MainWindow::openContainingDirectoryUsingSystemApp()
{
    qDebug() << "void MainWindow::openContainingDirectoryUsingSystemApp()";
    MdiChild *child = activeMdiChild();
    // A currentFile that is not an absolute path names no folder that could be opened, so the
    // command does nothing then.
    if (!child || !QFileInfo(child->currentFile).isAbsolute())
        return;
    // A local-file URL: "#" or "?" in a folder name stay part of the path.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(child->currentFile).absolutePath()));
}

void MainWindow::openContainingDirectoryUsingDirectoryDock()
{
    qDebug() << "void MainWindow::openContainingDirectoryUsingDirectoryDock()";
    if (MdiChild *child = activeMdiChild())
        qDebug() << "currentFile =" << child->currentFile;
}

// Puts the file at the front of the stored list and cuts the list at RecentFilesMax. With [a, b,
// c] stored, adding b gives [b, a, c]. The menu stays as it is until updateRecentFilesActions()
// runs.
void MainWindow::addRecentFile(const QString &fileName)
{
    qDebug() << "void MainWindow::addRecentFile(const QString&): fileName =" << fileName;
    QStringList files = settings.value(QStringLiteral("RecentFileList")).toStringList();
    // Other spellings of the same file go too.
    const QString same = canonicalOrAbsolutePath(fileName);
    // Runs from the end so that removeAt(i) shifts just the entries already looked at; going
    // forward, the entry after a removed one would be skipped.
    for (int i = files.size() - 1; i >= 0; --i) {
        if (files.at(i) == fileName || canonicalOrAbsolutePath(files.at(i)) == same)
            files.removeAt(i);
    }
    files.prepend(fileName);
    while (files.size() > RecentFilesMax)
        files.removeLast();
    settings.setValue(QStringLiteral("RecentFileList"), files);
}

void MainWindow::updateRecentFilesActions()
{
    qDebug() << "void MainWindow::updateRecentFilesActions()";
    const QStringList files = settings.value(QStringLiteral("RecentFileList")).toStringList();
    const int shown = qMin(files.size(), int(RecentFilesMax));
    for (int i = 0; i < RecentFilesMax; ++i) {
        QAction *action = recentFileActs[i];
        if (!action)
            continue;
        if (i < shown) {
            // A single & in an action text marks the shortcut key, so those in the path are
            // doubled: a third entry a&b.txt begins with "&3 " and ends in "a&&b.txt". The path is
            // filled in last, so a "%1" inside it is not taken for a placeholder.
            action->setText(QStringLiteral("&%1 %2")
                                .arg(i + 1)
                                .arg(QDir::cleanPath(QDir::current().absoluteFilePath(files.at(i)))
                                         .replace(QLatin1Char('&'), QLatin1String("&&"))));
            // The path as stored, without the doubled &; openRecentFiles() opens this data, not
            // the displayed text.
            action->setData(files.at(i));
            action->setVisible(true);
        } else {
            action->setVisible(false);
        }
    }
}

void MainWindow::openRecentFiles()
{
    qDebug() << "void MainWindow::openRecentFiles()";
    // sender() is set just while a signal is being delivered, so this slot has to be triggered by
    // one of the actions; called directly it does nothing.
    if (auto *action = qobject_cast<QAction *>(sender()))
        open(action->data().toString());
}

void MainWindow::emptyRecentFilesList()
{
    qDebug() << "void MainWindow::emptyRecentFilesList()";
    settings.remove(QStringLiteral("RecentFileList"));
    updateRecentFilesActions();
}

ErrorCode MainWindow::save(bool manual)
{
    qDebug() << "ErrorCode MainWindow::save(bool)" << "manual =" << manual;
    ErrorCode result = ERROR_CODE_NO_ACTIVE_DOCUMENT;
    if (MdiChild *child = activeMdiChild()) {
        // Read before saving, because a successful save may already have cleared the flag when the
        // message below is decided.
        const bool modified = child->document()->isModified();
        result = child->save(manual);
        // The kept copy of an untitled document and an automatic save that had
        // nothing to write are no saves of the document's file.
        if (result == ERROR_CODE_SUCCESS && !child->untitled && (manual || modified))
            statusBar()->showMessage(tr("文档保存成功"), statusMessageTimeout);
    }
    qDebug() << "ret =" << result << errorCode2String(result);
    return result;
}

void MainWindow::saveAs()
{
    qDebug() << "void MainWindow::saveAs()";
    MdiChild *child = activeMdiChild();
    if (child && child->saveAs() == ERROR_CODE_SUCCESS)
        statusBar()->showMessage(tr("文档保存成功"), statusMessageTimeout);
}

void MainWindow::saveAll()
{
    qDebug() << "void MainWindow::saveAll()";
    for (QMdiSubWindow *window : mdiArea->subWindowList(QMdiArea::CreationOrder)) {
        if (auto *child = qobject_cast<MdiChild *>(window->widget()))
            child->save(true);
    }
}

// Compares the minute of the hour with the intervals: with 5, saving happens at minutes 0, 5, 10
// and so on, and with 7 at 56 and then again at 0. It keeps no record of the last save, so two
// calls within one matching minute save twice.
void MainWindow::autoSaveCheck()
{
    qDebug() << "void MainWindow::autoSaveCheck()";
    // autoSaveClock, when set, replaces the system time. The clock is read separately for
    // documents and templates, so a save that runs into the next minute affects the template test.
    auto minute = [this] { return (autoSaveClock ? autoSaveClock() : QTime::currentTime()).minute(); };
    // An interval of 0 means the default, 5 minutes here and 3 for templates; it also keeps the
    // remainder below from dividing by zero.
    const unsigned int fileInterval = autoSaveFileInterval ? autoSaveFileInterval : 5;
    const unsigned int templateInterval = autoSaveTemplateInterval ? autoSaveTemplateInterval : 3;
    if (unsigned(minute()) % fileInterval == 0)
        save(false);
    if (unsigned(minute()) % templateInterval == 0)
        saveTemplate(true, false);
}

// An exact text comparison, so the path has to be spelled like currentFile. Untitled documents are
// left out, whatever their currentFile holds.
bool MainWindow::showsDocument(const QString &path) const
{
    for (QMdiSubWindow *window : mdiArea->subWindowList()) {
        auto *child = qobject_cast<MdiChild *>(window->widget());
        if (child && !child->untitled && child->currentFile == path)
            return true;
    }
    return false;
}

// Receives a changed path and either asks at once or queues it. While another window is active,
// the question waits until event() sees this one activated, and several changes to one file in the
// meantime lead to a single question.
void MainWindow::fileChanged(const QString &path)
{
    qDebug() << "void MainWindow::fileChanged(const QString&)" << "path =" << path;
    // A document closed since it was opened is no longer asked about.
    if (!isTemplatePath(path) && !showsDocument(path)) {
        if (gp_fileSystemWatcher)
            gp_fileSystemWatcher->removePath(path);
        return;
    }
    if (isActiveWindow()) {
        notifyFileChange(path);
        return;
    }
    QStringList &queue = isTemplatePath(path) ? changedTemplateQueue : changedFileQueue;
    if (!queue.contains(path))
        queue.append(path);
}

bool MainWindow::event(QEvent *event)
{
    // A prompt runs its own event loop, and closing it activates this window again, which brings
    // control back here in the middle of the drain. tryLock() then fails instead of blocking, and
    // the outer loop goes on with the queues.
    if (event->type() == QEvent::WindowActivate && isActiveWindow() && fileChangeMutex.tryLock()) {
        // Paths that come in while a prompt is open are asked about in this round too.
        while (!changedFileQueue.isEmpty() || !changedTemplateQueue.isEmpty()) {
            for (QStringList *queue : {&changedFileQueue, &changedTemplateQueue}) {
                while (!queue->isEmpty()) {
                    notifyFileChange(queue->first());
                    queue->removeFirst();
                }
            }
        }
        fileChangeMutex.unlock();
    }
    // Reached for every event, including the activation handled above, so QMainWindow still does
    // its own processing.
    return QMainWindow::event(event);
}

void MainWindow::notifyFileChange(const QString &path)
{
    qDebug() << "void MainWindow::notifyFileChange(const QString&)" << "path =" << path;
    const bool isTemplate = isTemplatePath(path);
    // Checked again although fileChanged() did so: the document may have been closed while its
    // path waited in the queue.
    if (!isTemplate && !showsDocument(path))
        return;
    QMessageBox box(QMessageBox::Warning, tr("警告!"),
                    (isTemplate ? tr("以下模板已被其它程序修改, 是否重新加载?\n")
                                : tr("以下文件已被其它程序修改, 是否重新加载?\n"))
                        + path,
                    QMessageBox::Yes | QMessageBox::No);
    const bool reload = box.exec() == QMessageBox::Yes;
    if (reload) {
        if (isTemplate) {
            // Stays -1 when closeTemplate cannot be invoked. templateChange is emitted in that
            // case too, so its receivers must expect an index that names no page.
            int index = -1;
            // The template pages close through their own command.
            if (!QMetaObject::invokeMethod(this, "closeTemplate", Q_RETURN_ARG(int, index),
                                           Q_ARG(QString, path)))
                qWarning() << "closeTemplate is not available, path =" << path;
            emit templateChange(path, QString(), index);
        } else {
            emit fileChange(path);
        }
    }
    // A file replaced by renaming left the watcher: a later change must ask again.
    if (gp_fileSystemWatcher && QFileInfo::exists(path) && !gp_fileSystemWatcher->files().contains(path))
        gp_fileSystemWatcher->addPath(path);
}

// Takes a plain QWidget and ignores anything but a QMdiSubWindow, null included. The labels are
// refreshed after the activation because they read from the active document.
void MainWindow::setActiveSubWindow(QWidget *window)
{
    qDebug() << "void MainWindow::setActiveSubWindow(QWidget*)";
    auto *subWindow = qobject_cast<QMdiSubWindow *>(window);
    if (!subWindow)
        return;
    mdiArea->setActiveSubWindow(subWindow);
    updateCharactersCountOnStatusBar();
    updateEncodingLabelOnStatusBar(QString());
    updateLineLabelOnStatusBar();
}

void MainWindow::windowMenuActionTriggered::operator()() const
{
    // A sub-window closed since the menu was built is no longer there to activate.
    if (window && position >= 0 && position < subWindows.size()
        && window->mdiArea->subWindowList().contains(subWindows.at(position)))
        window->setActiveSubWindow(subWindows.at(position));
}

// Applies the clicked encoding to the active document: an untitled one just takes the new name,
// while one with a file is read again from disk. It depends on sender(), so it has to be triggered
// by an encoding action.
void MainWindow::setEncoding()
{
    qDebug() << "void MainWindow::setEncoding()";
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    // A checkable action flips its state before it reports the click. Finding it unchecked here
    // therefore means it was checked before, and the mark is put back.
    if (!action->isChecked()) {
        // The encoding already in use was clicked again.
        action->setChecked(true);
        return;
    }
    const int d = action->data().toInt();
    if (d < 0 || d > 4)
        return;
    // The marks are kept exclusive by hand: all are cleared, then the chosen one is set. Without a
    // document this mark stays as it is, since the method returns next.
    for (QAction *encodingAct : encodingActs)
        encodingAct->setChecked(false);
    encodingActs[d]->setChecked(true);
    const QString name = QLatin1String(encodingCodecNames[d]);

    MdiChild *child = activeMdiChild();
    if (!child)
        return;
    if (child->untitled) {
        child->setEncoding(name);
        return;
    }
    // Reading the file again would drop the edits made since the last save.
    if (child->document()->isModified()) {
        QMessageBox box(QMessageBox::Warning, tr("警告"),
                        tr("'%1' 已经修改，用 %2 编码重新加载将丢失未保存的修改，确定要重新加载吗?")
                            .arg(child->userFriendlyCurrentFile(), name),
                        QMessageBox::Ok | QMessageBox::Cancel, this);
        box.button(QMessageBox::Ok)->setText(tr("确定"));
        box.button(QMessageBox::Cancel)->setText(tr("取消"));
        box.setDefaultButton(QMessageBox::Cancel);
        if (box.exec() != QMessageBox::Ok) {
            // The new encoding was marked before the question was asked, so cancelling has to move
            // the mark back to the document's own encoding.
            updateEncodingActions();
            return;
        }
    }
    child->reloadFile(name);
    // A failed reload keeps the old encoding; the check follows the document.
    updateEncodingActions();
}

void MainWindow::updateEncodingActions()
{
    qDebug() << "void MainWindow::updateEncodingActions()";
    // Remains in force without a document and for an encoding outside the table: a UTF-16 document
    // shows GB18030 as checked, while a UTF-8 one checks index 4.
    int checked = defaultEncodingAction;
    if (MdiChild *child = activeMdiChild()) {
        for (int i = 0; i < 5; ++i) {
            if (child->encoding == QLatin1String(encodingCodecNames[i]))
                checked = i;
        }
    }
    for (int i = 0; i < 5; ++i)
        encodingActs[i]->setChecked(i == checked);
}

// The position goes to the log alone; the menu opens at the mouse pointer. QMenu does not own
// actions added this way, so they outlive the local menu, which exec() keeps open until a choice
// is made.
void MainWindow::showCustomContextMenu(const QPoint &pos)
{
    qDebug() << "void MainWindow::showCustomContextMenu(const QPoint&)" << "pos =" << pos;
    MdiChild *child = activeMdiChild();
    openContainingDirectoryUsingSystemAppAct->setEnabled(child && QFileInfo(child->currentFile).isAbsolute());

    const QList<QMdiSubWindow *> windows = mdiArea->subWindowList(QMdiArea::CreationOrder);
    QMenu menu(this);
    menu.addAction(closeAct);
    menu.addAction(closeAllAct);
    if (windows.size() > 1)
        menu.addAction(closeOthersAct);
    // Last means last created here, so the command is left out when the current document is the
    // newest one.
    if (windows.isEmpty() || mdiArea->currentSubWindow() != windows.last())
        menu.addAction(closeRightAct);
    menu.addSeparator();
    menu.addAction(openContainingDirectoryUsingSystemAppAct);
    menu.exec(QCursor::pos());
}

// The mode is kept in the button's dynamic property "Overwrite". A property not yet set reads as
// false, so the first click switches to OVR. The object name tells whether the editor's status bar
// is the one in place.
void MainWindow::toggleInsertOverwriteMode()
{
    qDebug() << "void MainWindow::toggleInsertOverwriteMode()";
    if (!insertOverwritePushButton || statusBar()->objectName() != QLatin1String("EditorStatusBar"))
        return;
    const bool overwrite = !insertOverwritePushButton->property("Overwrite").toBool();
    insertOverwritePushButton->setProperty("Overwrite", overwrite);
    insertOverwritePushButton->setText(overwrite ? QStringLiteral("OVR") : QStringLiteral("INS"));
    if (MdiChild *child = activeMdiChild())
        child->setOverwriteMode(overwrite);
}

void MainWindow::updateCharactersCountOnStatusBar()
{
    MdiChild *child = activeMdiChild();
    if (!child)
        return;
    // The window can carry a different status bar; the name identifies the editor's.
    // createEditorStatusBar() must have set charactersCountLabel by the time it returns, as the
    // label is used right after.
    if (statusBar()->objectName() != QLatin1String("EditorStatusBar"))
        createEditorStatusBar();
    // The plain text's length without building it: one separator fewer than the count.
    charactersCountLabel->setText(tr("字数: %1").arg(child->document()->characterCount() - 1));
}

void MainWindow::updateLineLabelOnStatusBar()
{
    MdiChild *child = activeMdiChild();
    if (!child)
        return;
    if (statusBar()->objectName() != QLatin1String("EditorStatusBar"))
        createEditorStatusBar();
    const QTextCursor cursor = child->textCursor();
    lineLabel->setText(tr("行: %1, 列: %2").arg(cursor.blockNumber() + 1).arg(cursor.columnNumber() + 1));
}

void MainWindow::updateEncodingLabelOnStatusBar(const QString &encoding)
{
    qDebug() << "void MainWindow::updateEncodingLabelOnStatusBar(const QString&)" << "encoding =" << encoding;
    MdiChild *child = activeMdiChild();
    if (!child)
        return;
    if (statusBar()->objectName() != QLatin1String("EditorStatusBar"))
        createEditorStatusBar();
    // An empty argument stands for the document's own encoding, which is how callers without a new
    // name refresh the label.
    QString text = encoding.isEmpty() ? child->encoding : encoding;
    if (child->unreadableCharacters)
        text += tr(" (含无法识别的字符)");
    encodingLabel->setText(text);
    // Set in both cases: the empty text removes a warning left by a document shown earlier.
    encodingLabel->setToolTip(child->unreadableCharacters
                                  ? tr("读取时有无法识别的字节, 已显示为 \uFFFD; 保存前请确认编码")
                                  : QString());
}

// Editing, view and search commands.

void MainWindow::openContainingDirectoryUsingSystemApp4TabWidget()
{
    qDebug() << "void MainWindow::openContainingDirectoryUsingSystemApp4TabWidget()";
    // The index has to be stored on the tab widget before this command runs, since the clicked tab
    // need not be the current one. An unset property reads as 0, the first tab.
    const int index = mainTabWidget->property("clickedWidgetIndex").toInt();
    TemplateDialog *page = TemplateDialog::fromWidget(mainTabWidget->widget(index));
    if (!page || page->fileName.isEmpty())
        return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(page->fileName).absolutePath()));
}
