// Opening, saving, finding, activating and closing template pages.

#include "app/mainwindow.h"

#include "app/codes.h"
#include "app/globals.h"
#include "app/iconfiles.h"
#include "editor/mdichild.h"
#include "editor/safesave.h"
#include "generation/textblockuserdata.h"
#include "language/embellish.h"
#include "templates/atomcatalogue.h"
#include "templates/domparser.h"
#include "templates/listwidget.h"
#include "templates/templatedialog.h"
#include "templates/templateitem.h"
#include "templates/treewidget.h"
#include "templates/xmlwriter.h"

#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QIcon>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtDebug>

#include <algorithm>

namespace {

// The leading slash is needed because the folder is appended straight to QDir::currentPath(). With
// a current directory of /work, the created template "rain.tsm" gets the path
// /work/Templates/Atom/rain.tsm.
const QString ATOM_FOLDER = QStringLiteral("/Templates/Atom/");
// A page with this file name counts as never saved: saveTemplateFinal sends it to the Save As
// dialog, and fillTemplatePage does not try to read it.
const QString UNTITLED = QStringLiteral("未命名.tsm");
const QString SYNONYM_FILE_ENDING = QStringLiteral("/Dictionary/近义词.db");

// Decides whether a page is backed by a database table or by something else. A type that is
// neither listed here nor the .tsm type opens as an empty page, and saveTemplateFinal reports it
// as unknown, so a new database type has to be added here to be filled and saved.
bool isDatabaseKind(unsigned int type)
{
    switch (type) {
    case TEMPLATE_TYPE_SQLITE_DB_SENSITIVE_WORD:
    case TEMPLATE_TYPE_SQLITE_DB_ADJECTIVE_WORD:
    case TEMPLATE_TYPE_SQLITE_DB_ANTONYM:
    case TEMPLATE_TYPE_SQLITE_DB_ATOM:
    case TEMPLATE_TYPE_SQLITE_DB_SPELLING_BLACK_LIST:
    case TEMPLATE_TYPE_SQLITE_DB_SPELLING_WHITE_LIST:
    case TEMPLATE_TYPE_SQLITE_DB_SPELLING_PUNCTUATION:
    case TEMPLATE_TYPE_SQLITE_DB_HIGH_FREQ_CHARACTER:
    case TEMPLATE_TYPE_SQLITE_DB_SYNONYM:
    case TEMPLATE_TYPE_SQLITE_DB_FILE:
        return true;
    default:
        return false;
    }
}

void warningBox(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok);
    box.exec();
}

// Table names come from files, pickers and documents: refuse what no table can be named.
bool usableTableName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QChar(0));
}

// The separator of a two-column row: the synonym database joins its pairs by "=".
QString pairSeparator(const TemplateDialog *page)
{
    // Loading and saving must agree on this text. A row ("a", "b") is shown as "a -> b" with a
    // space on each side; saveDatabaseTemplate splits at the bare "->" and trims both halves to
    // get "a" and "b" back.
    return page->fileName.endsWith(SYNONYM_FILE_ENDING) || page->templateType == TEMPLATE_TYPE_SQLITE_DB_SYNONYM
               ? QStringLiteral("=")
               : QStringLiteral("->");
}

QString lastComponent(const QString &path)
{
    return path.section(QLatin1Char('/'), -1);
}

// The existing file a template name stands for: as given, else its lower-case
// or upper-case form (as the reader accepts them); the name itself when none exists.
QString existingTemplateFile(const QString &path)
{
    const QFileInfo info(path);
    const QString folder = info.path() + QLatin1Char('/');
    // The candidates are tried in this order and the first existing file wins. The last two change
    // the case of the file name alone, which matters on a case-sensitive file system when the
    // folder has mixed case and lowering the whole path would miss it.
    for (const QString &candidate : {path, path.toLower(), path.toUpper(), folder + info.fileName().toLower(),
                                     folder + info.fileName().toUpper()}) {
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return path;
}

// A name below the atom folder names one file in it, never one elsewhere.
bool isUsableAtomPath(const QString &fileName)
{
    // Only names that start with one of these two prefixes are checked; a path with neither prefix
    // is accepted as it is. "Templates/Atom/rain.tsm" passes, while "Templates/Atom/../rain.tsm"
    // leaves "../rain.tsm" after the prefix and is refused because of its slash.
    for (const QString &prefix : {QStringLiteral("Templates/Atom/"), QStringLiteral("./Templates/Atom/")}) {
        if (!fileName.startsWith(prefix))
            continue;
        const QString name = fileName.mid(prefix.size());
        return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
               && !name.contains(QLatin1String(".."));
    }
    return true;
}

bool sameFile(const QString &a, const QString &b)
{
    // An empty first path matches nothing, so a page without a file is never taken for the page of
    // some other file.
    return !a.isEmpty() && canonicalOrAbsolutePath(a) == canonicalOrAbsolutePath(b);
}

// Stops watching a file before the program writes it, since the watcher would otherwise signal
// that write as a change. The path is made absolute exactly as in resumeWatching, because the
// watcher knows a file by the path it was added with.
void pauseWatching(const QString &fileName)
{
    if (gp_fileSystemWatcher && !fileName.isEmpty())
        gp_fileSystemWatcher->removePath(QFileInfo(fileName).absoluteFilePath());
}

void resumeWatching(const QString &fileName)
{
    const QString path = QFileInfo(fileName).absoluteFilePath();
    // A path that is not an existing file is left out, as after a failed save of a new file or for
    // a database page whose name is just a table name. The last test keeps a file from being added
    // twice.
    if (gp_fileSystemWatcher && QFileInfo(path).isFile() && !gp_fileSystemWatcher->files().contains(path))
        gp_fileSystemWatcher->addPath(path);
}

// The tree item a model index of the tree stands for, or null.
QTreeWidgetItem *itemOfIndex(QTreeWidget *tree, const QModelIndex &index)
{
    // An index from another page's tree is refused here, as its row numbers would pick an
    // unrelated item in this one.
    if (!index.isValid() || index.model() != tree->model())
        return nullptr;
    // The rows are collected from the item up to the root and then followed downwards. For the
    // third child of the second top-level item the list is 1, 2, which leads to topLevelItem(1)
    // and then child(2). A valid index gives at least one row, so takeFirst has something to take.
    QList<int> rows;
    for (QModelIndex i = index; i.isValid(); i = i.parent())
        rows.prepend(i.row());
    QTreeWidgetItem *item = tree->topLevelItem(rows.takeFirst());
    for (int row : qAsConst(rows)) {
        if (!item)
            return nullptr;
        item = item->child(row);
    }
    return item;
}

// The n-th entry of a tree in document order (nested entries included), as
// generation counts them; null when there are fewer.
QTreeWidgetItem *entryInDocumentOrder(QTreeWidget *tree, int n)
{
    if (n < 0)
        return nullptr;
    int count = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        // Content items are skipped, but a top-level item counts whatever its kind. With entry A
        // holding a line and sub-entry B, followed by entry C, the numbers are A = 0, B = 1 and C
        // = 2.
        if (!TemplateItem::isEntry(*it) && (*it)->parent())
            continue;
        if (count++ == n)
            return *it;
    }
    return nullptr;
}

} // namespace

// --- Opening ---

int MainWindow::openTemplate(const QString &fileName, const QString &searchText, int index, bool autoClose,
                             unsigned int templateType, bool create)
{
    qDebug() << "void MainWindow::openTemplate(const QString&, const QString&, int, bool, unsigned int, bool)"
             << "fileName =" << fileName << "searchText =" << searchText << "index =" << index
             << "autoClose =" << autoClose << "templateType =" << templateType << "create =" << create;
    qDebug().noquote() << QStringLiteral("Template type: ") + templateType2String(templateType);

    // The .tsm type takes a different way through most of this method: only it is looked up under
    // other letter cases, can be offered for creation when missing, and takes its tab text from
    // the title.
    const bool fileKind = templateType == TEMPLATE_TYPE_TSM_FILE;
    QString file;
    if (create) {
        // A created template is a bare file name in the atom folder.
        if (fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\'))
            || fileName.contains(QLatin1String(".."))) {
            warningBox(tr("错误"), tr("模板名称无效: ") + fileName);
            return ERROR_CODE_TEMPLATE_INVALID;
        }
        file = QDir::currentPath() + ATOM_FOLDER + fileName;
    } else if (!fileName.isEmpty()) {
        if (!isUsableAtomPath(fileName)) {
            warningBox(tr("错误"), tr("模板文件不存在或模板格式错误!"));
            return ERROR_CODE_TEMPLATE_INVALID;
        }
        file = QDir(fileName).absolutePath();
    }
    // For the database types the name passed in is also the table name to look for.
    // fillTemplatePage may replace it, and what it holds afterwards becomes the tab text.
    QString table = fileName;

    // Only these two types ask for a file when no name is given. The other types fall through to
    // the next test with an empty path and open nothing.
    if (file.isEmpty() && (fileKind || templateType == TEMPLATE_TYPE_SQLITE_DB_FILE)) {
        file = fileKind ? QFileDialog::getOpenFileName(this, tr("选择模板:"), QStringLiteral("./Templates/Atom/"),
                                                       tr(".tsm 文件 (*.tsm);;所有文件 (*)"))
                        : QFileDialog::getOpenFileName(this, tr("选择模板:"), QStringLiteral("./Dictionary"),
                                                       tr(".db 文件 (*.db);;所有文件 (*)"));
        qDebug().noquote() << QStringLiteral("Selected template file: ") + file;
        if (!file.isEmpty())
            file = QDir(file).absolutePath();
    }
    // Success does not mean that a page was opened: a cancelled file dialog ends here with the
    // same code, and so does a declined question about a missing template below. Callers that need
    // the page have to look at the current page themselves.
    if (file.isEmpty())
        return ERROR_CODE_SUCCESS;

    // Starts out as the caller's wish and also becomes true when the user agrees to create a
    // missing template. From here on this flag, and not the parameter, decides whether a file is
    // written and the catalogue extended.
    bool creating = create;
    if (fileKind && !create)
        file = existingTemplateFile(file);
    if (fileKind && !QFile::exists(file)) {
        if (!create) {
            const int answer = askAboutMissingTemplate(fileName, file);
            if (answer != 1)
                return ERROR_CODE_SUCCESS;
        }
        creating = true;
    } else if (QTabWidget *tabs = mainTabWidget) {
        for (int i = 0; i < tabs->count(); ++i) {
            TemplateDialog *open = TemplateDialog::fromWidget(tabs->widget(i));
            // A file that is already open is brought to the front and not read again. The
            // comparison goes by file alone, so a different searchText does not refresh an open
            // page; cursorPositionChanged therefore closes the automatic pages before it opens new
            // ones.
            if (open && sameFile(open->fileName, file)) {
                tabs->setCurrentIndex(i);
                mainDock->show();
                return ERROR_CODE_SUCCESS;
            }
        }
    }

    auto *page = new TemplateDialog(this);
    page->templateType = TemplateType(templateType);
    page->setSizes(width());
    page->fileName = file;
    page->title = lastComponent(file);
    page->autoClose = autoClose;

    if (creating) {
        // The still empty page is written at once, so the user settles the name and a cancelled
        // dialog stops everything before the page is in any list or tab. The dialog may return a
        // different name, which is why file, table and title are taken again from the page
        // afterwards.
        const int result = saveTemplateAs(page);
        if (result != ERROR_CODE_SUCCESS) {
            delete page;
            return result;
        }
        file = page->fileName;
        table = file;
        page->title = QFileInfo(file).baseName();
    }

    createContextMenu(page);
    templateDialogList.append(page);

    const int filled = fillTemplatePage(page, fileName, searchText, creating, &table);
    // On failure the user has already been told by fillTemplatePage. The page is not in the tab
    // widget yet, so taking it out of the list and deleting it undoes the opening.
    if (filled != ERROR_CODE_SUCCESS) {
        templateDialogList.removeAll(page);
        delete page;
        return filled;
    }

    // These connections are matched by their text at run time. Renaming or changing the parameters
    // of one of the slots still compiles, but the connection then fails with no more than a
    // warning in the log.
    connect(page->getContentList(), SIGNAL(itemActivated(QListWidgetItem*)), this,
            SLOT(listWidgetItemActivated(QListWidgetItem*)));
    connect(page->getParagraphList(), SIGNAL(dropped()), this, SLOT(removeTemplateContent()));

    QString tabText;
    if (fileKind) {
        tabText = page->title.isEmpty() ? lastComponent(file) : page->title;
        // The title may itself carry the suffix, which is four characters long: "rain.tsm" becomes
        // "rain" on the tab.
        if (tabText.endsWith(QLatin1String(".tsm")))
            tabText.chop(4);
    } else {
        tabText = table;
    }
    int position;
    if (index == -1) {
        position = mainTabWidget->addTab(page, tabText);
    } else {
        position = mainTabWidget->insertTab(index, page, tabText);
    }
    mainTabWidget->setCurrentIndex(position);
    mainTabWidget->setTabIcon(position, IconFiles::icon(QStringLiteral(":/Images/Template.png")));
    mainTabWidget->setTabToolTip(position, tr("模板: ") + file);

    // This has to wait until the tab is current, because saveTemplate(false, false) writes the
    // current page. addNewTemplateToTOC switches to the catalogue and back again, so the last save
    // goes to the new template and writes its first paragraph and its final title.
    if (creating) {
        const QString base = QFileInfo(file).baseName();
        newTemplateParagraph(base);
        QString atomError;
        // A failure here is only reported: the template file already exists, so the catalogue
        // entry and the save still follow.
        if (!XmlWriter::addNewAtomTemplate(base, &atomError))
            warningBox(tr("错误"), tr("原子模板库更新失败: ") + atomError);
        addNewTemplateToTOC(QLatin1Char('[') + base + QLatin1Char(']'));
        saveTemplate(false, false);
    }

    QTreeWidget *tree = page->getParagraphList();
    if (tree->topLevelItemCount() > 0)
        tree->setCurrentItem(tree->topLevelItem(0));
    if (page->getContentList()->count() > 0)
        page->getContentList()->setCurrentRow(0);
    mainDock->show();

    resumeWatching(file);
    return ERROR_CODE_SUCCESS;
}

// Returns 1 only when the user chooses to create the file. The two search buttons do their work in
// here and return 0 like Cancel, so openTemplate stops without opening the missing name.
int MainWindow::askAboutMissingTemplate(const QString &name, const QString &file)
{
    QMessageBox box(QMessageBox::Warning, tr("错误!"), tr("模板文件不存在，或模板格式错误: ") + name);
    QPushButton *createButton = box.addButton(tr("创建模板: ") + lastComponent(file), QMessageBox::ActionRole);
    QPushButton *similarButton = box.addButton(tr("搜索相似模板"), QMessageBox::ActionRole);
    QPushButton *synonymButton = box.addButton(tr("参考提示，改变关键词重新搜索"), QMessageBox::ActionRole);
    box.addButton(QMessageBox::Cancel);
    box.exec();
    QAbstractButton *clicked = box.clickedButton();
    if (clicked == createButton)
        return 1;

    // The search word is the file name up to its first dot, with these three words taken out
    // wherever they occur. "雨天描写.tsm" gives "雨天描写" and then "雨天", which finds more than the full
    // name would.
    QString key = QFileInfo(file).baseName();
    for (const QString &word : {QStringLiteral("描写"), QStringLiteral("语境"), QStringLiteral("关键词")})
        key.remove(word);
    if (clicked == similarButton) {
        mainDock->show();
        TemplateDialog *catalogue = nullptr;
        // A catalogue page that is already open is reused. Otherwise it is opened and picked up as
        // the current page, which may be null, hence the test before filtering.
        for (int i = 0; i < mainTabWidget->count() && !catalogue; ++i) {
            TemplateDialog *page = TemplateDialog::fromWidget(mainTabWidget->widget(i));
            if (page && page->fileName.contains(ATOM_CATALOGUE_ENDING)) {
                mainTabWidget->setCurrentIndex(i);
                catalogue = page;
            }
        }
        if (!catalogue) {
            openAtomTemplateTOC();
            catalogue = currentTemplatePage();
        }
        if (catalogue)
            catalogue->filterAtomTemplates(key);
    } else if (clicked == synonymButton) {
        openSynonymTemplate();
        if (TemplateDialog *page = currentTemplatePage())
            page->filterAtomTemplates(key);
    }
    return 0;
}

// Fills the page in one of three ways: from the .tsm file, from a synonym or antonym look-up, or
// from a whole database table. Errors are shown here and returned as a code, and the caller then
// deletes the page. The table argument goes in as the wanted name and comes out as the one used.
int MainWindow::fillTemplatePage(TemplateDialog *page, const QString &name, const QString &searchText,
                                 bool creating, QString *table)
{
    QTreeWidget *tree = page->getParagraphList();
    const unsigned int type = page->templateType;
    if (type == TEMPLATE_TYPE_TSM_FILE) {
        // Setting an invalid variant removes the dynamic property, so nothing left from an earlier
        // reading stays on the tree.
        tree->setProperty(TemplateItem::LEADING_CONTENT_PROPERTY, QVariant());
        if (creating || name == UNTITLED)
            return ERROR_CODE_SUCCESS;
        DomParser parser(tree);
        if (!parser.readFile(page->fileName)) {
            warningBox(tr("错误"), tr("模板文件不存在或模板格式错误!"));
            return ERROR_CODE_TEMPLATE_INVALID;
        }
        // Done only after the file has been read, so a file that cannot be read does not get into
        // the recent list.
        updateRecentTemplates(page->fileName);
        parser.setTreeWidgetContent();
        page->title = parser.title();
        return ERROR_CODE_SUCCESS;
    }
    if (!isDatabaseKind(type))
        return ERROR_CODE_SUCCESS;

    // With a search word these two names mean a look-up and not a table: the words found become
    // the rows. page->tableName is not set on this path, so the page is not bound to a table.
    if ((name == QLatin1String("Synonym") || name == QLatin1String("Antonym")) && !searchText.isEmpty()) {
        auto *entry = new QTreeWidgetItem(tree);
        QStringList words = mainThreadEmbellish->getNewWordList(searchText, type, true);
        // A transitive look-up can lead back to the word itself.
        words.removeAll(searchText);
        std::sort(words.begin(), words.end());
        for (const QString &word : qAsConst(words))
            TemplateItem::appendDatabaseRow(entry, word);
        return ERROR_CODE_SUCCESS;
    }

    auto *entry = new QTreeWidgetItem(tree);
    QSqlDatabase db = mainThreadEmbellish->getDatabase(type, page->fileName);
    const QStringList tables = db.tables();
    // A plain database file comes without a table name, so it skips this test and takes the first
    // table of the file below. Each of the other types must find its table in the database.
    if (type != TEMPLATE_TYPE_SQLITE_DB_FILE && !tables.contains(*table)) {
        warningBox(tr("错误"), tr("数据库模板表格未找到:") + QLatin1Char('\n') + name);
        return ERROR_CODE_DATABASE_TABLE_NOT_FOUND;
    }
    if (tables.isEmpty()) {
        warningBox(tr("错误"), tr("数据库里没有表!") + QLatin1Char('\n') + name);
        return ERROR_CODE_DATABASE_NO_TABLE;
    }
    if (type == TEMPLATE_TYPE_SQLITE_DB_FILE)
        *table = tables.first();
    if (!usableTableName(*table)) {
        warningBox(tr("错误"), tr("数据库模板表格未找到:") + QLatin1Char('\n') + name);
        return ERROR_CODE_DATABASE_TABLE_NOT_FOUND;
    }
    page->tableName = *table;
    entry->setText(0, *table);

    QSqlQuery query(db);
    // The rows are read once from first to last, so the query need not keep the earlier ones for
    // going back.
    query.setForwardOnly(true);
    // A table name cannot be passed as a bound value in SQL, so it is quoted and put into the
    // statement text.
    if (!query.exec(QStringLiteral("SELECT * FROM ") + quoteIdentifier(*table))) {
        warningBox(tr("错误"), tr("数据库模板表格未找到:") + QLatin1Char('\n') + name);
        return ERROR_CODE_DATABASE_TABLE_NOT_FOUND;
    }
    // The column count comes from the executed statement and not from a row, so it is right for an
    // empty table too. Only one or two columns can be shown as a single line of text and taken
    // apart again on saving.
    const int columns = query.record().count();
    if (columns != 1 && columns != 2) {
        warningBox(tr("错误"), tr("目前只支持一列或两列的表，当前表格列数为:") + QString::number(columns)
                                   + QLatin1Char('\n') + name);
        return ERROR_CODE_DATABASE_COLUMN_COUNT_MISMATCH;
    }
    const QString joint = QLatin1Char(' ') + pairSeparator(page) + QLatin1Char(' ');
    while (query.next()) {
        QString text = query.value(0).toString();
        if (columns == 2)
            text += joint + query.value(1).toString();
        TemplateItem::appendDatabaseRow(entry, text);
    }
    return ERROR_CODE_SUCCESS;
}

void MainWindow::createContextMenu(TemplateDialog *page)
{
    QTreeWidget *tree = page->getParagraphList();
    QListWidget *list = page->getContentList();
    // With this policy the widget builds its context menu from its own action list. The actions
    // belong to the window and are added to every page, so what they trigger has to find out for
    // itself which page is current.
    tree->setContextMenuPolicy(Qt::ActionsContextMenu);
    list->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (QAction *action : {newTemplateParagraphAct, newTemplateChildParagraphAct, editTemplateParagraphAct,
                            removeTemplateParagraphAct, copyTemplateParagraphAct, pasteTemplateParagraphAct,
                            editTemplateTitleAct}) {
        if (action)
            tree->addAction(action);
    }
    for (QAction *action : {newTemplateContentAct, copyTemplateContentAct, pasteTemplateContentAct,
                            editTemplateContentAct, removeTemplateContentAct, sortTemplateContentByPinyinAct,
                            sortTemplateContentByLengthAct, removeDuplicateTemplateContentAct}) {
        if (action)
            list->addAction(action);
    }
}

void MainWindow::changeParagraph(QTreeWidgetItem *current, QTreeWidgetItem *previous)
{
    qDebug() << "void MainWindow::changeParagraph(QTreeWidgetItem*, QTreeWidgetItem*)" << current;
    if (!current || current->text(0).isEmpty())
        return;
    QWidget *widget = mainTabWidget ? mainTabWidget->currentWidget() : nullptr;
    if (!widget) {
        qCritical() << "tabWidget->currentWidget() == 0";
        return;
    }
    TemplateDialog *page = TemplateDialog::fromWidget(widget);
    if (!page) {
        qCritical().noquote() << QStringLiteral("tabWidget->currentWidget()->objectName() = ") + widget->objectName()
                                     + QStringLiteral(", but should be TemplateDialog");
        return;
    }
    page->followParagraph(current, previous);
}

void MainWindow::updateParagraphList()
{
    qDebug() << "void MainWindow::updateParagraphList()";
    if (TemplateDialog *page = currentTemplatePage())
        page->updateParagraphFromList();
}

void MainWindow::updateRecentTemplates(const QString &templateName)
{
    qDebug() << "void MainWindow::updateRecentTemplates(const QString&)" << templateName;
    QStringList list = settings.value(QStringLiteral("RecentTemplatesList")).toStringList();
    if (!templateName.isEmpty()) {
        // Removing the name before putting it in front moves a known template to the top without
        // listing it twice: opening C with A, B, C stored gives C, A, B. An empty name leaves the
        // stored list alone and only refreshes the menu.
        list.removeAll(templateName);
        list.prepend(templateName);
        while (list.size() > RecentFilesMax)
            list.removeLast();
        settings.setValue(QStringLiteral("RecentTemplatesList"), list);
    }
    // The stored list can be shorter than the menu, and after a call with an empty name also
    // longer, since it is cut only when a name is added. Actions beyond this count are hidden.
    const int n = std::min<int>(list.size(), RecentFilesMax);
    for (int i = 0; i < RecentFilesMax; ++i) {
        QAction *action = recentTemplateActs[i];
        if (!action)
            continue;
        if (i < n) {
            // The ampersand makes the number the keyboard shortcut of the menu item. The path is
            // filled in last, so a percent sign inside it is not taken for a place marker.
            action->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(QDir(list.at(i)).absolutePath()));
            action->setData(list.at(i));
        }
        action->setVisible(i < n);
    }
}

void MainWindow::openAtomTemplateTOC()
{
    qDebug() << "void MainWindow::openAtomTemplateTOC()";
    openTemplate(ATOM_CATALOGUE, QString(), -1, false, TEMPLATE_TYPE_TSM_FILE, false);
}

void MainWindow::addNewTemplateToTOC(const QString &citation)
{
    qDebug() << "void MainWindow::addNewTemplateToTOC(const QString&)" << citation;
    // Without this test a missing catalogue would make openTemplate ask whether to create it, in
    // the middle of creating another template.
    if (!QFileInfo::exists(ATOM_CATALOGUE))
        return;
    // Both the page and its position are remembered. Opening the catalogue may add a tab, so the
    // page is looked up again at the end, and the old position serves only if that page is gone.
    const int previous = mainTabWidget->currentIndex();
    QWidget *previousPage = mainTabWidget->currentWidget();
    openAtomTemplateTOC();
    TemplateDialog *catalogue = currentTemplatePage();
    if (catalogue && catalogue->fileName.endsWith(ATOM_CATALOGUE_ENDING)) {
        // A citation the current entry lists already adds nothing, and nothing is written.
        newTemplateContent(citation, QString(), false);
        const int index = mainTabWidget->indexOf(catalogue);
        // A star at the start of the tab text is the mark of a modified page throughout this code.
        // The catalogue is the current page here, so saveTemplate writes the catalogue and not the
        // template the user was on.
        if (index >= 0 && mainTabWidget->tabText(index).startsWith(QLatin1Char('*')))
            saveTemplate(false, false);
    }
    const int back = mainTabWidget->indexOf(previousPage);
    mainTabWidget->setCurrentIndex(back >= 0 ? back : previous);
}

// --- Saving ---

void MainWindow::saveTemplate(bool all, bool saveAs)
{
    qDebug() << "void MainWindow::saveTemplate(bool, bool)" << "all =" << all << "saveAs =" << saveAs;
    if (all) {
        for (int i = 0; i < mainTabWidget->count(); ++i) {
            TemplateDialog *page = TemplateDialog::fromWidget(mainTabWidget->widget(i));
            if (!page || !mainTabWidget->tabText(i).startsWith(QLatin1Char('*')))
                continue;
            // The name is read before saving because Save As puts a new one into the page.
            const QString kept = page->fileName;
            // The loop index is handed on so that the modified mark is cleared on this page's tab
            // and not on the current one.
            saveTemplateFinal(false, page, i);
            if (kept.isEmpty() || lastComponent(kept) == UNTITLED)
                QMessageBox::warning(this, tr("警告!"), tr("新创建的模板尚未保存， 请尽快手工保存，以免数据丢失！"),
                                     QMessageBox::Ok);
        }
        return;
    }
    TemplateDialog *page = currentTemplatePage();
    if (!page) {
        warningBox(tr("错误"), tr("保存模板出错，请先选择要保存的模板！"));
        return;
    }
    saveTemplateFinal(saveAs, page, mainTabWidget->currentIndex());
}

void MainWindow::saveTemplateAs()
{
    qDebug() << "void MainWindow::saveTemplateAs()";
    saveTemplate(false, true);
}

bool MainWindow::saveTemplateFinal(const bool saveAs, TemplateDialog *page, const int index)
{
    qDebug() << "bool MainWindow::saveTemplateFinal(const bool, TemplateDialog*, const int)" << saveAs << page << index;
    // A page that is still being read holds only part of its content, and saving it now would
    // write that part over the whole file.
    if (page->isBusy())
        return false;
    QTreeWidget *tree = page->getParagraphList();
    if (tree->topLevelItemCount() == 0) {
        warningBox(tr("错误"), tr("保存模板失败, 模板内容不能为空!"));
        return false;
    }
    if (saveAs || page->fileName.isEmpty() || lastComponent(page->fileName) == UNTITLED) {
        saveTemplateAs(page);
        return true;
    }
    const QString file = page->fileName;
    qDebug() << "Template file name =" << file;
    qDebug() << "Template title =" << page->title;

    // Watching stops before the write and starts again after it, whether or not the write
    // succeeded. Leaving early between the two would leave the file unwatched.
    pauseWatching(file);
    bool saved = false;
    if (page->templateType == TEMPLATE_TYPE_TSM_FILE) {
        QString error;
        saved = saveFileSafely(
            file, [tree, page](QIODevice &device) { return XmlWriter(tree).writeFile(&device, page->title); },
            true, &error);
        if (saved) {
            statusBar()->showMessage(tr("模板保存成功: ") + file, 7000);
            setTemplateModified(false, index);
        } else {
            const QString message = tr("保存模板错误: ") + file + tr(", 原因: ") + error;
            qCritical().noquote() << message;
            warningBox(tr("错误"), message);
        }
    } else if (isDatabaseKind(page->templateType)) {
        saved = saveDatabaseTemplate(page, index);
    } else {
        const QString message = tr("未知模板类型: ") + QString::number(page->templateType) + tr(", 保存模板失败!");
        qCritical().noquote() << message;
        warningBox(tr("错误"), message);
    }
    resumeWatching(file);
    return saved;
}

// Replaces the whole table by the rows of the page. All rows are gathered and checked first, then
// a new table is built and swapped in within one transaction, so a bad row or a failed statement
// leaves the old table as it was.
bool MainWindow::saveDatabaseTemplate(TemplateDialog *page, const int index)
{
    const QString table = page->tableName;
    const QString file = page->fileName;
    if (!usableTableName(table)) {
        warningBox(tr("错误"), tr("数据库模板表格未找到:") + QLatin1Char('\n') + table);
        return false;
    }
    QSqlDatabase db = mainThreadEmbellish->getDatabase(page->templateType, file);
    if (!db.isOpen()) {
        qCritical().noquote() << QStringLiteral("Database is not open: ") + file;
        return false;
    }
    // WHERE 0 returns no rows but still describes the columns. The query lives in its own block so
    // that it is finished before the table is renamed and dropped; SQLite refuses to drop a table
    // that a statement is still reading.
    int columns = 0;
    {
        QSqlQuery probe(db);
        if (probe.exec(QStringLiteral("SELECT * FROM ") + quoteIdentifier(table) + QStringLiteral(" WHERE 0")))
            columns = probe.record().count();
    }
    const bool pairs = columns == 2;
    const QString separator = pairSeparator(page);

    // Rows of every paragraph, in order: a second paragraph never replaces the first.
    QTreeWidget *tree = page->getParagraphList();
    QList<QStringList> rows;
    for (int e = 0; e < tree->topLevelItemCount(); ++e) {
        QTreeWidgetItem *entry = tree->topLevelItem(e);
        // Counts the content rows of this entry in step with the content list, so that a faulty
        // line can be focused by its number. Sub-entries are not counted; blank lines are counted
        // but not saved.
        int row = -1;
        for (int i = 0; i < entry->childCount(); ++i) {
            QTreeWidgetItem *child = entry->child(i);
            if (!TemplateItem::isContentLike(child))
                continue;
            ++row;
            const QString text = child->text(0);
            if (text.simplified().isEmpty())
                continue;
            if (pairs) {
                // Exactly one separator is allowed. "a -> b" gives two parts; "a" gives one and "a
                // -> b -> c" gives three, and both stop the save before the database is touched.
                const QStringList parts = text.split(separator);
                if (parts.size() != 2) {
                    tree->setCurrentItem(entry);
                    // The entry may already have been current without the list showing all its
                    // rows. If the wanted row is not there, the list is filled again before the
                    // row is selected.
                    if (page->getContentList()->count() <= row)
                        page->followParagraph(entry);
                    page->getContentList()->setCurrentRow(row);
                    const QString message = tr("模板格式错误，请修正焦点所在条目。");
                    qCritical().noquote() << message << text;
                    QMessageBox::warning(nullptr, tr("错误"), message, QMessageBox::Ok);
                    return false;
                }
                rows.append({parts.at(0).simplified(), parts.at(1).simplified()});
            } else {
                // A single-column value is stored as typed, with its spaces; the simplified form
                // above serves only to recognise blank lines.
                rows.append({text});
            }
        }
    }

    // Names for the swap: a table "Words" is rebuilt as "WordsNew", and the old one waits as
    // "WordsBak" until it is dropped.
    const QString fresh = table + QStringLiteral("New");
    const QString old = table + QStringLiteral("Bak");
    for (const QString &existing : db.tables()) {
        // SQLite treats table names that differ only in ASCII case as the same, so the comparison
        // ignores case. An existing table of either name stops the save, as it would block the
        // swap and might hold data somebody still needs.
        if (existing.compare(fresh, Qt::CaseInsensitive) == 0 || existing.compare(old, Qt::CaseInsensitive) == 0) {
            const QString message = tr("SQLite 错误.\n表名 = ") + table + tr("\n数据库里已有表格: ") + existing
                                    + tr("\n请先处理该表格，模板未保存。");
            qCritical().noquote() << message;
            QMessageBox::warning(nullptr, tr("错误"), message, QMessageBox::Ok);
            return false;
        }
    }

    // The indexes of the table go with it when it is replaced: made again afterwards.
    QStringList indexStatements;
    {
        QSqlQuery query(db);
        // SQLite stores no SQL text for the indexes it makes itself for UNIQUE and PRIMARY KEY
        // constraints, so those cannot be repeated as statements and are left out. The rest must
        // be read now, because dropping the old table removes them from sqlite_master.
        query.prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ? AND sql IS NOT NULL"));
        query.addBindValue(table);
        if (query.exec()) {
            while (query.next())
                indexStatements << query.value(0).toString();
        }
    }

    const QString quotedTable = quoteIdentifier(table);
    const QString quotedFresh = quoteIdentifier(fresh);
    const QString quotedOld = quoteIdentifier(old);
    QString failedStatement;
    QString error;
    // Runs one statement, or with a list of rows prepares it once and executes it per row,
    // stopping at the first failure. The failed statement and its error are kept for the message
    // at the end, since the query object is gone by then.
    auto run = [&db, &failedStatement, &error](const QString &statement, const QList<QStringList> &values = {}) {
        QSqlQuery query(db);
        bool ok;
        if (values.isEmpty()) {
            ok = query.exec(statement);
        } else {
            ok = query.prepare(statement);
            for (int i = 0; ok && i < values.size(); ++i) {
                for (const QString &value : values.at(i))
                    query.addBindValue(value);
                ok = query.exec();
            }
        }
        if (!ok) {
            failedStatement = statement;
            error = query.lastError().text().trimmed();
            if (error.isEmpty())
                error = tr("未知错误");
        }
        return ok;
    };

    // From here on every step is undone together if one fails. SQLite includes creating, renaming
    // and dropping tables in a transaction, so even a failure after the first rename brings the
    // old table back under its own name.
    if (!db.transaction()) {
        failedStatement = QStringLiteral("BEGIN");
        error = db.lastError().text().trimmed();
    } else {
        bool ok = run(QStringLiteral("CREATE TABLE ") + quotedFresh + QStringLiteral(" AS SELECT * FROM ") + quotedTable
                      + QStringLiteral(" WHERE 0"));
        // An empty list means "no values" to run, which would leave the placeholders unbound, so
        // the insert is skipped. A page without any filled line thus results in an empty table.
        if (ok && !rows.isEmpty())
            ok = run(QStringLiteral("INSERT INTO ") + quotedFresh + (pairs ? QStringLiteral(" VALUES (?, ?)")
                                                                           : QStringLiteral(" VALUES (?)")),
                     rows);
        // The old table has to give up its name before the new one can take it. It is dropped only
        // after both renames have worked.
        ok = ok && run(QStringLiteral("ALTER TABLE ") + quotedTable + QStringLiteral(" RENAME TO ") + quotedOld);
        ok = ok && run(QStringLiteral("ALTER TABLE ") + quotedFresh + QStringLiteral(" RENAME TO ") + quotedTable);
        ok = ok && run(QStringLiteral("DROP TABLE IF EXISTS ") + quotedOld);
        // Index names are unique within an SQLite database, and the old indexes stay with the
        // renamed table until it is dropped. Creating them earlier would fail on the name; now
        // their statements find the table under its usual name again.
        for (int i = 0; ok && i < indexStatements.size(); ++i)
            ok = run(indexStatements.at(i));
        if (ok && !db.commit()) {
            ok = false;
            failedStatement = QStringLiteral("COMMIT");
            error = db.lastError().text().trimmed();
        }
        // The modified mark goes only after the commit has succeeded, so a page whose changes were
        // rolled back still shows as unsaved.
        if (ok) {
            statusBar()->showMessage(tr("模板保存成功"), 7000);
            setTemplateModified(false, index);
            return true;
        }
        db.rollback();
    }
    if (error.isEmpty())
        error = tr("未知错误");
    const QString message = tr("SQLite 错误.\n表名 = ") + table + QStringLiteral("\nSQL = ")
                            + failedStatement + QStringLiteral("\nError = ") + error;
    qCritical().noquote() << message;
    QMessageBox::warning(nullptr, tr("错误"), message, QMessageBox::Ok);
    return false;
}

// Asks for a name and writes the page there as a .tsm file, whatever the type of the page. A
// cancelled dialog returns an error code of its own, which openTemplate uses to give up creating a
// template.
int MainWindow::saveTemplateAs(TemplateDialog *page)
{
    qDebug() << "int MainWindow::saveTemplateAs(TemplateDialog*)" << page;
    QString name = QFileDialog::getSaveFileName(this, tr("模板另存为"), page->fileName, tr("Tsm 文件 (*.tsm);;所有文件 (*)"));
    if (name.isEmpty()) {
        qDebug() << "Save template as canceled.";
        return ERROR_CODE_TEMPLATE_EMPTY_FILE_NAME;
    }
    // A name typed without the suffix gets it: "rain" is saved as "rain.tsm".
    if (!name.endsWith(QLatin1String(".tsm")))
        name += QStringLiteral(".tsm");
    name = QDir(name).absolutePath();
    qDebug().noquote() << QStringLiteral("Save template as: ") + name;

    QTreeWidget *tree = page->getParagraphList();
    QString error;
    // The watch is paused on the new name, not on page->fileName: the chosen file may exist
    // already and be shown by another page.
    pauseWatching(name);
    const bool saved = saveFileSafely(
        name, [tree, page](QIODevice &device) { return XmlWriter(tree).writeFile(&device, page->title); }, true,
        &error);
    resumeWatching(name);
    if (!saved) {
        qCritical().noquote() << QStringLiteral("Save template as failed: ") + name + QStringLiteral(": ") + error;
        warningBox(tr("错误"), tr("模板保存过程出错!") + QLatin1Char('\n') + name + QLatin1Char('\n') + error);
        return ERROR_CODE_TEMPLATE_OPEN_FAILED;
    }
    statusBar()->showMessage(tr("模板保存成功"), 7000);
    // A database page stays bound to its table (for a database file: to that file).
    if (!isDatabaseKind(page->templateType))
        page->fileName = name;
    // While openTemplate is creating a template the page has no tab yet, so the index is -1 and
    // there is no mark to clear.
    const int tab = mainTabWidget->indexOf(page);
    if (tab >= 0)
        setTemplateModified(false, tab);
    updateRecentTemplates(name);
    return ERROR_CODE_SUCCESS;
}

// Returns 0 when nothing is modified, Yes when the user wants to go on without saving, and No when
// the action should stop. Nothing is saved in here.
int MainWindow::warnSaveTemplate()
{
    qDebug() << "int MainWindow::warnSaveTemplate()";
    if (!g_templateModified)
        return 0;
    QStringList modified;
    for (int i = 0; i < mainTabWidget->count(); ++i) {
        TemplateDialog *page = TemplateDialog::fromWidget(mainTabWidget->widget(i));
        if (page && mainTabWidget->tabText(i).startsWith(QLatin1Char('*')))
            modified << page->fileName;
    }
    QString text = tr("模板已经修改，您确定不保存模板直接继续吗?");
    if (!modified.isEmpty())
        text += QLatin1Char('\n') + modified.join(QLatin1Char('\n'));
    QMessageBox box(QMessageBox::Warning, tr("警告!"), text, QMessageBox::Yes | QMessageBox::No);
    box.button(QMessageBox::Yes)->setText(tr("确定"));
    box.button(QMessageBox::No)->setText(tr("取消"));
    // Closing the box with Escape counts as No, so changes are not given up by accident.
    box.setEscapeButton(QMessageBox::No);
    const int answer = box.exec();
    return answer == QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::No;
}

// --- Finding, activating and closing ---

void MainWindow::activeTabByDatabase(const QString &name, const QString &word, unsigned int type)
{
    qDebug() << "void MainWindow::activeTabByDatabase(const QString&, const QString&, unsigned int)" << name << word
             << templateType2String(type);
    // The page is opened as an automatic one, so autoCloseTabs can remove it again once the cursor
    // moves on to another paragraph.
    if (openTemplate(name, word, -1, true, type, false) != ERROR_CODE_SUCCESS)
        return;
    TemplateDialog *page = currentTemplatePage();
    if (!page)
        return;
    QListWidget *list = page->getContentList();
    // Rows of this list read "wrong -> right", so the word is searched as the start of a row. The
    // arrow belongs to the pattern: "alot" finds "alot -> a lot" but not "alots -> a lots". In the
    // other tables the whole row must equal the word.
    const QList<QListWidgetItem *> matches =
        type == TEMPLATE_TYPE_SQLITE_DB_SPELLING_BLACK_LIST
            ? list->findItems(word + QStringLiteral(" -> "), Qt::MatchStartsWith)
            : list->findItems(word, Qt::MatchExactly);
    if (matches.isEmpty())
        return;
    // Picks the match with the lowest row, so the topmost one is selected whatever order findItems
    // returns. The test above guarantees at least one match, without which there would be nothing
    // to dereference.
    QListWidgetItem *first = *std::min_element(matches.begin(), matches.end(), [list](QListWidgetItem *a, QListWidgetItem *b) {
        return list->row(a) < list->row(b);
    });
    list->setCurrentItem(first);
}

void MainWindow::activeTabByTemplate(TextBlockUserData *userData)
{
    if (!userData)
        return;
    // The loop works on its own copy of the list, because opening a template can show message
    // boxes, and the block's data may change while they are open.
    const TemplateReferenceList references = userData->templateReferenceList;
    qDebug() << "void MainWindow::activeTabByTemplate(TextBlockUserData*)" << references.size();
    QStringList opened;
    for (int r = 0; r < references.size(); ++r) {
        TemplateReference *reference = references.at(r).data();
        if (!reference) {
            qCritical() << "Critical: dirty userData.";
            return;
        }
        reference->templateType = TEMPLATE_TYPE_TSM_FILE;
        // Only the part before the first colon is used as the file name.
        const QString file = reference->fileName.section(QLatin1Char(':'), 0, 0);
        if (file.isEmpty())
            continue;
        const QString wanted = QDir(file).absolutePath();
        bool matched = false;
        for (int i = 0; i < mainTabWidget->count(); ++i) {
            TemplateDialog *page = TemplateDialog::fromWidget(mainTabWidget->widget(i));
            // References usually hold a relative name and pages an absolute one, so the end of the
            // path is compared first. sameFile catches different spellings of one path.
            if (!page || !(page->fileName.endsWith(file) || sameFile(page->fileName, wanted)))
                continue;
            matched = true;
            mainTabWidget->setCurrentIndex(i);
            selectReferencedItem(page, *reference);
        }
        if (matched || opened.contains(wanted))
            continue;
        // Opened once: a cancelled question about a missing file is not asked again.
        opened << wanted;
        if (openTemplate(file, QString(), -1, true, TEMPLATE_TYPE_TSM_FILE, false) == ERROR_CODE_SUCCESS) {
            TemplateDialog *page = currentTemplatePage();
            // openTemplate also reports success when the user cancelled, so the page is checked
            // before starting over. Setting r to -1 makes the loop begin again at the first
            // reference, which now finds this page open and selects its item. It ends because each
            // file is opened at most once.
            if (page && (page->fileName.endsWith(file) || sameFile(page->fileName, wanted)))
                r = -1;
        }
    }
}

void MainWindow::selectReferencedItem(TemplateDialog *page, const TemplateReference &reference)
{
    QTreeWidget *tree = page->getParagraphList();
    QListWidget *list = page->getContentList();
    // The stored model index is the exact way and is used if it belongs to this tree. Otherwise
    // the item is found by the numbers in indexPath: first the entry, then the child within it.
    if (QTreeWidgetItem *item = itemOfIndex(tree, reference.modelIndex)) {
        QTreeWidgetItem *before = tree->currentItem();
        tree->setCurrentItem(item->parent());
        // A top-level item has no parent, so the line above clears the selection; the item that
        // was current before is put back.
        if (!tree->currentItem() && before)
            tree->setCurrentItem(before);
        if (QTreeWidgetItem *parent = item->parent()) {
            // The list shows content rows only, so sub-entries before the item must not be
            // counted. With the children line, sub-entry, line, the last one has child index 2 but
            // row 1.
            int row = 0;
            for (int i = 0; i < parent->indexOfChild(item); ++i)
                row += TemplateItem::isEntry(parent->child(i)) ? 0 : 1;
            list->setCurrentRow(row);
        }
        return;
    }
    // Generation counts entries in document order and the entry's children with its sub-entries.
    QTreeWidgetItem *entry = entryInDocumentOrder(tree, reference.indexPath.value(0, -1));
    // A path without numbers yields -1, which finds no entry, so the tree is left without a
    // selection instead of pointing at a wrong entry.
    if (!entry) {
        tree->setCurrentItem(nullptr);
        return;
    }
    tree->setCurrentItem(entry);
    const int childIndex = reference.indexPath.value(1, -1);
    QTreeWidgetItem *child = childIndex >= 0 ? entry->child(childIndex) : nullptr;
    // A missing child or a sub-entry has no row in the content list, so the entry alone is
    // selected.
    if (!child || TemplateItem::isEntry(child)) {
        list->setCurrentRow(-1);
        return;
    }
    int row = 0;
    for (int i = 0; i < childIndex; ++i)
        row += TemplateItem::isEntry(entry->child(i)) ? 0 : 1;
    list->setCurrentRow(row);
}

void MainWindow::listWidgetItemActivated(QListWidgetItem *current)
{
    qDebug() << "void MainWindow::listWidgetItemActivated(QListWidgetItem*): current->text() ="
             << (current ? current->text() : QString());
    if (!current || current->text().isEmpty())
        return;
    MdiChild *editor = activeMdiChild();
    if (!editor)
        return;
    const QString text = current->text();
    if (g_embellishType == 2) {
        if (text.startsWith(QLatin1Char('['))) {
            QString name = text;
            // A line in brackets cites another template: "[rain]" opens Templates/Atom/rain.tsm.
            // The prefix matters, as it makes openTemplate check that the name stays within the
            // atom folder.
            name.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
            openTemplate(QStringLiteral("Templates/Atom/") + name + QStringLiteral(".tsm"), QString(), -1, true,
                         TEMPLATE_TYPE_TSM_FILE, false);
        } else {
            applyContentToActiveEditor(current, nullptr);
        }
        return;
    }
    QTextCursor cursor = editor->textCursor();
    // Groups the replacement into one step, so a single undo brings the old paragraph back.
    cursor.beginEditBlock();
    const bool first = cursor.block() == editor->document()->firstBlock();
    // In every block but the first, this selection includes the paragraph break before the block.
    // Replacing it therefore needs a new line break, or the text would be joined to the paragraph
    // above. The first block has no break before it, so only its text is removed.
    cursor.select(QTextCursor::BlockUnderCursor);
    if (!first)
        cursor.insertText(QStringLiteral("\n"));
    else
        cursor.removeSelectedText();
    cursor.insertText(text);
    cursor.endEditBlock();
    editor->setTextCursor(cursor);
    editor->ensureCursorVisible();
}

void MainWindow::discardTemplatePage(TemplateDialog *page)
{
    // The page leaves the list first, so the search below for another page showing the same file
    // cannot find this one.
    templateDialogList.removeAll(page);
    const int tab = mainTabWidget->indexOf(page);
    if (tab >= 0)
        mainTabWidget->removeTab(tab);
    // removeTab does not delete the widget, so the page still exists until deleteLater takes
    // effect and is hidden for that time.
    page->hide();
    // A closed template is no longer watched, unless another page shows it.
    bool shownElsewhere = false;
    for (TemplateDialog *other : qAsConst(templateDialogList))
        shownElsewhere = shownElsewhere || sameFile(other->fileName, page->fileName);
    if (!shownElsewhere)
        pauseWatching(page->fileName);
    // The page may be in the middle of one of its own signals.
    page->deleteLater();
    // The page is already out of the tabs and no longer counts. If no other template tab carries
    // the star, the global flag is cleared and warnSaveTemplate stops asking.
    for (int i = 0; i < mainTabWidget->count(); ++i) {
        if (TemplateDialog::fromWidget(mainTabWidget->widget(i)) && mainTabWidget->tabText(i).startsWith(QLatin1Char('*')))
            return;
    }
    g_templateModified = false;
}

// Only answers whether the page may be closed; discardTemplatePage does the closing. An unmodified
// page, or one without a tab, needs no question. For a modified one, Yes means its changes are
// given up.
bool MainWindow::confirmCloseTemplate(TemplateDialog *page)
{
    if (page->isBusy()) {
        qWarning() << "The template is still being read; the page stays open:" << page->fileName;
        return false;
    }
    const int tab = mainTabWidget->indexOf(page);
    if (tab < 0 || !mainTabWidget->tabText(tab).startsWith(QLatin1Char('*')))
        return true;
    QMessageBox box(QMessageBox::Warning, tr("警告!"),
                    tr("模板已经修改，您确定不保存模板直接继续吗?") + QLatin1Char('\n') + page->fileName,
                    QMessageBox::Yes | QMessageBox::No);
    box.button(QMessageBox::Yes)->setText(tr("确定"));
    box.button(QMessageBox::No)->setText(tr("取消"));
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void MainWindow::autoCloseTabs(const QString &keepFileName)
{
    qDebug() << "void MainWindow::autoCloseTabs(const QString&)" << keepFileName;
    for (int i = 0; i < mainTabWidget->count();) {
        TemplateDialog *page = TemplateDialog::fromWidget(mainTabWidget->widget(i));
        // Only pages opened automatically are closed, and of those a busy one, a modified one and
        // the one named by the caller stay. No question is asked here, so the test for the star is
        // what protects unsaved changes.
        if (page && page->autoClose && !page->isBusy() && !mainTabWidget->tabText(i).startsWith(QLatin1Char('*'))
            && page->fileName != keepFileName) {
            discardTemplatePage(page);
            // The index stays as it is, because the next tab has moved into this place: after tab
            // 1 of 0, 1, 2 is removed, the former tab 2 is tab 1.
            continue;
        }
        ++i;
    }
}

// Returns the position the closed tab had, or -1 if no page shows the file or the page has to stay
// open. Only the first matching page is handled.
int MainWindow::closeTemplate(const QString &fileName)
{
    qDebug() << "int MainWindow::closeTemplate(const QString&)" << fileName;
    for (int i = 0; i < mainTabWidget->count(); ++i) {
        TemplateDialog *page = TemplateDialog::fromWidget(mainTabWidget->widget(i));
        if (!page || !(page->fileName == fileName || sameFile(page->fileName, fileName)))
            continue;
        if (!confirmCloseTemplate(page))
            return -1;
        discardTemplatePage(page);
        return i;
    }
    return -1;
}

void MainWindow::deleteTemplatePage(QWidget *widget)
{
    qDebug() << "void MainWindow::deleteTemplatePage(QWidget*)";
    TemplateDialog *page = TemplateDialog::fromWidget(widget);
    if (!page) {
        // Other widgets in the tabs have neither a modified mark nor a watched file, so they are
        // deleted directly.
        delete widget;
        return;
    }
    if (confirmCloseTemplate(page))
        discardTemplatePage(page);
}

void MainWindow::setCurrentTemplateReadOnly()
{
    qDebug() << "void MainWindow::setCurrentTemplateReadOnly()";
    auto *action = qobject_cast<QAction *>(sender());
    if (!action || !mainTabWidget)
        return;
    // The tab meant is the one whose index was stored in this property, not necessarily the
    // current one, so the index must be set before the action is triggered.
    QWidget *page = mainTabWidget->widget(mainTabWidget->property("clickedWidgetIndex").toInt());
    if (page)
        page->setProperty("ReadOnly", action->isChecked());
}

void MainWindow::cursorPositionChanged()
{
    if (!cursorTrackingEnabled)
        return;
    MdiChild *editor = qobject_cast<MdiChild *>(sender());
    if (!editor)
        editor = activeMdiChild();
    // Cursor moves in an editor without the focus, such as those made by the program while the
    // user works in a template, do not change the pages.
    if (!editor || !editor->hasFocus())
        return;
    // Typing inside one paragraph must not close and read its pages again at every key.
    const QTextBlock block = editor->textCursor().block();
    if (editor == trackedEditor && block.blockNumber() == trackedBlockNumber)
        return;
    // The position is stored before any page is closed or opened. If that work raises this signal
    // again for the same paragraph, the test above ends the call at once.
    trackedEditor = editor;
    trackedBlockNumber = block.blockNumber();
    // The cast gives null both for a block without data and for one with data of another kind;
    // both count as a paragraph without templates.
    auto *userData = dynamic_cast<TextBlockUserData *>(block.userData());
    if (userData || g_embellishType == 2)
        qDebug() << "void MainWindow::cursorPositionChanged()";
    if (!userData) {
        if (g_embellishType == 2)
            autoCloseTabs(QString());
        return;
    }
    // Must come before opening: openTemplate would reuse a page left over from the last paragraph,
    // and a look-up would then show the old word's results.
    autoCloseTabs(QString());
    const TemplateReferenceList &references = userData->templateReferenceList;
    if (references.isEmpty() || !references.first())
        return;
    // The first reference decides for the whole paragraph. Template files are matched through all
    // the references, while a database page is opened for the first one only, with the paragraph's
    // text as the word to find.
    if (references.first()->templateType == TEMPLATE_TYPE_TSM_FILE)
        activeTabByTemplate(userData);
    else
        activeTabByDatabase(references.first()->fileName, block.text(),
                            references.first()->templateType);
}
