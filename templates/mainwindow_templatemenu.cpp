// The template menu, atom templates, the database-template picker and text to template.

#include "app/mainwindow.h"

#include "app/codes.h"
#include "app/globals.h"
#include "editor/mdichild.h"
#include "language/embellish.h"
#include "templates/atomcatalogue.h"
#include "templates/databasetemplateselectiondialog.h"
#include "templates/domparser.h"
#include "templates/templatedialog.h"
#include "templates/templateitem.h"
#include "templates/texttotemplatedialog.h"

#include <QAction>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlDatabase>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextStream>
#include <QTimer>
#include <QTreeWidget>
#include <QtDebug>

namespace {

// Relative paths like this one resolve against the process's working directory. The trailing slash
// matters, because atomFile() joins the name straight onto it.
const QString ATOM_FOLDER = QStringLiteral("./Templates/Atom/");
const QString UTILITIES_TEMPLATE = QStringLiteral("./Templates/Atom/常用工具.tsm");
const QString ATOM_LIST = QStringLiteral("./Templates/Atom/List.txt");
const QString SYNONYM_TABLE = QStringLiteral("Synonym");

QString atomFile(const QString &name)
{
    return ATOM_FOLDER + name + QStringLiteral(".tsm");
}

// What an under-cursor action names: its text after the first ": " (without one, all but
// the first character).
QString nameInActionText(const QAction *action)
{
    // A null action yields an empty text, which both branches below turn into an empty name.
    const QString text = action ? action->text() : QString();
    const int colon = text.indexOf(QStringLiteral(": "));
    // With "Open: abc" the colon is at 4 and mid(6) gives "abc". The first ": " is the one that
    // counts, so a later one stays part of the name.
    return colon >= 0 ? text.mid(colon + 2) : text.mid(1);
}

// The catalogue citations word-based atom embellishment builds on, in document order.
QStringList embellishingCitations(const QDomDocument &document)
{
    QStringList citations;
    // The search covers content elements at every depth, and a citation that occurs twice is kept
    // twice.
    const QDomNodeList contents = document.elementsByTagName(QStringLiteral("content"));
    for (int i = 0; i < contents.count(); ++i) {
        const QString text = contents.at(i).toElement().text();
        // The first three tests match an opening without its closing bracket, so longer names with
        // the same start count too. The last needs the bracket at the very end of the text.
        if (text.startsWith(QStringLiteral("[形容")) || text.startsWith(QStringLiteral("[描写"))
            || text.startsWith(QStringLiteral("[指代")) || text.endsWith(QStringLiteral("语境]")))
            citations << text;
    }
    return citations;
}

// The selection of the active editor cut at its paragraph breaks, empty pieces dropped.
QStringList selectedParagraphs(const MdiChild *editor)
{
    // selectedText() marks paragraph breaks with U+2029 rather than a newline, hence this
    // separator. A line break inside a paragraph does not split it, and no selection gives an
    // empty list.
    return editor->textCursor().selectedText().split(QChar::ParagraphSeparator, Qt::SkipEmptyParts);
}

// Accepts null, so the caller can pass the global actions without checking each one.
void enable(QAction *action, bool on)
{
    if (action)
        action->setEnabled(on);
}

} // namespace

// Works out the state of five actions afresh from the active editor and the current template page.
// aboutToShowTemplateMenu() calls it, so the entries match the selection at the moment the menu
// opens.
void enableDisableMenuItems()
{
    MainWindow *window = gp_mainWindow;
    if (!window)
        return;
    const MdiChild *editor = window->activeMdiChild();
    const bool selection = editor && editor->textCursor().hasSelection();
    // The conditions are nested: child implies paragraph, and paragraph implies selection. Without
    // a selection the template page is not even looked up.
    bool paragraph = false;
    bool child = false;
    if (selection) {
        const TemplateDialog *page = window->currentTemplatePage();
        // A page on which the property was never set reads as false here and so counts as
        // editable.
        if (page && !page->property("ReadOnly").toBool()) {
            paragraph = true;
            // A child paragraph or a content needs a paragraph to hang from, so an empty tree
            // leaves those two actions disabled.
            child = page->getParagraphList()->topLevelItemCount() > 0;
        }
    }
    enable(gp_addTemplateMarkerAct, selection);
    enable(gp_searchAtomTemplateTOCAct, selection);
    enable(gp_newTemplateParagraphFromSelectionAct, paragraph);
    enable(gp_newTemplateChildParagraphFromSelectionAct, child);
    enable(gp_newTemplateContentFromSelectionAct, child);
}

// --- Start-up ---

void MainWindow::preloadTemplates()
{
    qDebug() << "void MainWindow::preloadTemplates()";
    // Gathers the paths of both files that fail to load, so that one notice can name them
    // together.
    QStringList missing;
    // A start never waits on a question: what cannot be read is only reported.
    if (DomParser().readFile(UTILITIES_TEMPLATE))
        utilitiesTemplate();
    else
        missing << UTILITIES_TEMPLATE;

    DomParser catalogue;
    if (catalogue.readFile(ATOM_CATALOGUE)) {
        g_atomTemplateTOC = embellishingCitations(catalogue.document());
    } else {
        // Clearing drops citations from an earlier load, which would otherwise outlive a catalogue
        // that can no longer be read.
        g_atomTemplateTOC.clear();
        missing << ATOM_CATALOGUE;
    }
    if (missing.isEmpty())
        return;
    const QString text = tr("模板文件不存在或模板格式错误!") + QLatin1Char('\n') + missing.join(QLatin1Char('\n'));
    qWarning().noquote() << text;
    // Created on the heap because it has to outlive this function. The finished signal disposes of
    // it, with the window as parent in case it is never closed.
    auto *notice = new QMessageBox(QMessageBox::Warning, tr("错误"), text, QMessageBox::Ok, this);
    notice->setObjectName(QStringLiteral("PreloadTemplatesNotice"));
    notice->setWindowModality(Qt::NonModal);
    connect(notice, &QDialog::finished, notice, &QObject::deleteLater);
    // A zero timer shows the notice once the event loop runs, so start-up goes on meanwhile. With
    // the notice as context object, the call is dropped if the notice is destroyed first.
    QTimer::singleShot(0, notice, &QWidget::show);
}

// --- The template menu ---

void MainWindow::createTemplateMenu()
{
    qDebug() << "void MainWindow::createTemplateMenu()";
    templateMenu = menuBar()->addMenu(tr("模板(&M)"));
    // Skips null actions, so one that was not created simply leaves no entry. The order of the
    // add() calls is the order in the menu.
    auto add = [this](std::initializer_list<QAction *> actions) {
        for (QAction *action : actions) {
            if (action)
                templateMenu->addAction(action);
        }
    };
    add({newTemplateAct, utilitiesTemplateAct, openAtomTemplateTOCAct, gp_openAtomTemplateUnderCursorAct,
         openTemplateAct});
    QMenu *recent = templateMenu->addMenu(tr("最近打开模板"));
    for (QAction *action : recentTemplateActs)
        recent->addAction(action);
    updateRecentTemplates(QString());
    // Added after the recent entries, so it sits below them in the submenu.
    emptyRecentTemplatesAct = new QAction(tr("清空最近打开模板列表"), this);
    connect(emptyRecentTemplatesAct, SIGNAL(triggered()), this, SLOT(emptyRecentTemplatesList()));
    recent->addAction(emptyRecentTemplatesAct);
    // Tested once, while the menu is built; a later change of g_superUser does not add or remove
    // the entry.
    if (g_superUser)
        add({openDatabaseTemplateAct});
    add({saveTemplateAct, saveTemplateAsAct, autoGenAct, autoGenFromCurrentItemAct});
    templateMenu->addSeparator();
    add({gp_textToTemplateAct, gp_newTemplateParagraphFromSelectionAct, gp_newTemplateChildParagraphFromSelectionAct,
         gp_newTemplateContentFromSelectionAct, gp_searchAtomTemplateTOCAct, gp_addTemplateMarkerAct});
    connect(templateMenu, SIGNAL(aboutToHide()), this, SLOT(aboutToHideTemplateMenu()));
    connect(templateMenu, SIGNAL(aboutToShow()), this, SLOT(aboutToShowTemplateMenu()));
    // Comes last because it appends its submenus to templateMenu, which must exist by then and
    // already hold the fixed entries.
    createAtomTemplateActions();
}

// Builds one submenu per initial letter from the list file. A line "abc 标题" becomes an action "标题
// abc" in the submenu for "A", and triggering it opens the template named "abc". If the list
// cannot be opened, the menu has no such submenus.
void MainWindow::createAtomTemplateActions()
{
    qDebug() << "void MainWindow::createAtomTemplateActions()";
    QFile file(ATOM_LIST);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream in(&file);
    // Set before the first read, since otherwise the text would be decoded with the locale's
    // codec.
    in.setCodec("UTF-8");
    while (!in.atEnd()) {
        // Runs of spaces count as one separator. A line needs exactly two fields, so blank lines
        // and titles containing a space are passed over.
        const QStringList fields = in.readLine().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.size() != 2)
            continue;
        const QString name = fields.at(0);
        auto *action = new QAction(fields.at(1) + QLatin1Char(' ') + name, this);
        // The name is captured by value because the local variable ends with this pass of the
        // loop, long before the action is triggered.
        connect(action, &QAction::triggered, this, [this, name] { selectAtomTemplate(name); });
        const QChar first = name.at(0);
        // Letters below U+0100 are grouped in upper case, so "a" and "A" share a menu. A name
        // starting with 中 (U+4E2D) goes under "?". Empty fields were dropped above, so the first
        // character exists.
        const QString key = first.unicode() < 0x100 ? QString(first).toUpper() : QStringLiteral("?");
        // A reference into the map: an unknown key gets a null entry, and assigning the new menu
        // below stores it in the map itself.
        QMenu *&menu = atomTemplateMenus[key];
        if (!menu)
            menu = templateMenu->addMenu(tr("原子模板首字母: ") + key);
        menu->addAction(action);
    }
    // Added again in key order: each one moves to the end.
    for (QMenu *menu : qAsConst(atomTemplateMenus))
        templateMenu->addMenu(menu);
}

// Appends the stored entries of one kind to its menu, after whatever the menu already holds. Kinds
// other than 1, 2 and 3 do nothing.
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
    // Checked before the array is opened, so that this return cannot leave beginReadArray()
    // without its endArray().
    if (!menu)
        return;
    const int size = settings.beginReadArray(array);
    for (int i = 0; i < size; ++i) {
        // Selects the entry that the value() calls below read from.
        settings.setArrayIndex(i);
        const QString title = settings.value(QStringLiteral("TemplateTitle")).toString();
        if (title.isEmpty())
            continue;
        const QString fileName = settings.value(QStringLiteral("TemplateFileName")).toString();
        auto *action = new QAction(title, this);
        menu->addAction(action);
        connect(action, &QAction::triggered, this, [this, fileName] { userDefinedTemplate(fileName); });
    }
    // Closes the array; without it, later keys would be looked up underneath it.
    settings.endArray();
}

// Visibility belongs to the action, not to its menu entry, so hiding it here hides it wherever
// else it is placed. aboutToHideTemplateMenu() must undo this.
void MainWindow::aboutToShowTemplateMenu()
{
    qDebug() << "void MainWindow::aboutToShowTemplateMenu()";
    if (gp_openAtomTemplateUnderCursorAct)
        gp_openAtomTemplateUnderCursorAct->setVisible(false);
    enableDisableMenuItems();
}

void MainWindow::aboutToHideTemplateMenu()
{
    qDebug() << "void MainWindow::aboutToHideTemplateMenu()";
    if (gp_openAtomTemplateUnderCursorAct)
        gp_openAtomTemplateUnderCursorAct->setVisible(true);
}

void MainWindow::openRecentTemplates()
{
    qDebug() << "void MainWindow::openRecentTemplates()";
    // The path travels in the action's data. sender() is null when the slot is called directly
    // rather than by a signal, and then nothing opens.
    if (auto *action = qobject_cast<QAction *>(sender()))
        openTemplate(action->data().toString(), QString(), -1, false, TEMPLATE_TYPE_TSM_FILE, false);
}

void MainWindow::emptyRecentTemplatesList()
{
    qDebug() << "void MainWindow::emptyRecentTemplatesList()";
    // The stored list goes first, so that the update that follows finds it already gone.
    settings.remove(QStringLiteral("RecentTemplatesList"));
    updateRecentTemplates(QString());
}

// --- Atom templates ---

void MainWindow::utilitiesTemplate()
{
    qDebug() << "void MainWindow::utilitiesTemplate()";
    openTemplate(UTILITIES_TEMPLATE, QString(), -1, false, TEMPLATE_TYPE_TSM_FILE, false);
}

void MainWindow::selectAtomTemplate(const QString &name)
{
    qDebug() << "void MainWindow::selectAtomTemplate(const QString&)" << name;
    openTemplate(atomFile(name), QString(), -1, false, TEMPLATE_TYPE_TSM_FILE, false);
}

void MainWindow::openAtomTemplateUnderCursor()
{
    qDebug() << "void MainWindow::openAtomTemplateUnderCursor()";
    // The action's text is the sole source of the name, so its wording must keep the form
    // nameInActionText() expects.
    openTemplate(atomFile(nameInActionText(gp_openAtomTemplateUnderCursorAct)), QString(), -1, false,
                 TEMPLATE_TYPE_TSM_FILE, false);
}

void MainWindow::addTemplateMarker()
{
    qDebug() << "void MainWindow::addTemplateMarker()";
    MdiChild *editor = activeMdiChild();
    if (!editor)
        return;
    QTextCursor cursor = editor->textCursor();
    if (cursor.isNull() || !cursor.hasSelection())
        return;
    // Both ends are read before the edit, as moving the cursor gives up the selection.
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    // The brackets go around the selection, which keeps its paragraphs and formats.
    cursor.beginEditBlock();
    // The closing bracket goes in first: inserting at the end leaves the start position valid,
    // while the reverse order would shift the end by one.
    cursor.setPosition(end);
    cursor.insertText(QStringLiteral("]"));
    cursor.setPosition(start);
    cursor.insertText(QStringLiteral("["));
    // Ends the edit block, which makes both brackets a single undo step.
    cursor.endEditBlock();
    // For a selection from 3 to 7, the "[" moves the text to 4 to 8 and the "]" fills 8 to 9. So 7
    // + 2 = 9 is just behind the closing bracket.
    cursor.setPosition(end + 2);
    editor->setTextCursor(cursor);
}

void MainWindow::searchAtomTemplateTOC()
{
    qDebug() << "void MainWindow::searchAtomTemplateTOC()";
    MdiChild *editor = activeMdiChild();
    if (!editor)
        return;
    // Read before the catalogue opens, so that nothing the opening does can change which selection
    // is used.
    const QStringList parts = selectedParagraphs(editor);
    openAtomTemplateTOC();
    TemplateDialog *page = currentTemplatePage();
    // Opening reports no result here, so success is judged by whether the current page is the
    // catalogue. This also keeps the filter off an unrelated template.
    if (!page || !page->fileName.endsWith(ATOM_CATALOGUE_ENDING)) {
        QMessageBox box(QMessageBox::Warning, tr("警告!"), tr("打开 ") + ATOM_CATALOGUE + tr(" 失败!"), QMessageBox::Ok);
        box.exec();
        return;
    }
    // The first non-empty paragraph alone serves as the filter; with no selection the catalogue
    // stays as it opened.
    if (!parts.isEmpty())
        page->filterAtomTemplates(parts.first());
}

QString MainWindow::saveSelectedItemsAsAtomTemplate(const QString &name, const QStringList &texts)
{
    qDebug() << "QString MainWindow::saveSelectedItemsAsAtomTemplate(const QString&, const QStringList&)" << name
             << texts.size();
    const QString file = newTemplate(name + QStringLiteral(".tsm"));
    TemplateDialog *page = currentTemplatePage();
    // The new file must also be the current page, because the steps below act on the current
    // template and would otherwise change another one.
    if (file.isEmpty() || !page || page->fileName != file)
        return QString();
    QTreeWidget *tree = page->getParagraphList();
    // The duplicate check below reads the contents of the current paragraph, so one is chosen if
    // none is current.
    if (!tree->currentItem() && tree->topLevelItemCount() > 0)
        tree->setCurrentItem(tree->topLevelItem(0));
    QStringList fresh;
    const QStringList listed = TemplateItem::contentListTexts(tree->currentItem());
    for (const QString &text : texts) {
        // Compares with the contents already listed and with those just collected. With "b"
        // listed, the texts "a", "a", "b" leave a single "a".
        if (!text.isEmpty() && !listed.contains(text) && !fresh.contains(text))
            fresh << text;
    }
    if (!page->refuseChange()) {
        newTemplateContentFromStringList(fresh);
        saveTemplate(false, false);
    }
    // Reached also when refuseChange() turned the change down, so a non-empty result tells which
    // template is open, not that texts were added.
    return page->fileName;
}

// --- Selections into the current template ---

void MainWindow::newTemplateParagraphFromSelection()
{
    qDebug() << "void MainWindow::newTemplateParagraphFromSelection()";
    MdiChild *editor = activeMdiChild();
    TemplateDialog *page = currentTemplatePage();
    if (!editor || !page || warnReadOnlyTemplate() || editor->textCursor().isNull())
        return;
    QTreeWidget *tree = page->getParagraphList();
    // Counts the pieces put behind the current paragraph, so that they keep their order in the
    // text.
    int placed = 0;
    for (const QString &piece : selectedParagraphs(editor)) {
        QTreeWidgetItem *current = tree->currentItem();
        // A current item that is a child paragraph gives -1, just as no current item does.
        const int index = current && !current->parent() ? tree->indexOfTopLevelItem(current) : -1;
        if (index >= 0) {
            // With paragraph 2 current, three pieces land at 3, 4 and 5 while the current item
            // stays put. Without the counter each would go to 3 and the order would be reversed.
            TemplateItem::insertEntry(tree->invisibleRootItem(), index + 1 + placed++, piece);
        } else {
            // The first piece goes to the top and becomes current, so the next pass finds index 0
            // and places its piece at 1.
            tree->setCurrentItem(TemplateItem::insertEntry(tree->invisibleRootItem(), 0, piece));
        }
    }
    if (!tree->currentItem() && tree->topLevelItemCount() > 0)
        tree->setCurrentItem(tree->topLevelItem(0));
    setTemplateModified(true, -1);
}

void MainWindow::newTemplateChildParagraphFromSelection()
{
    qDebug() << "void MainWindow::newTemplateChildParagraphFromSelection()";
    MdiChild *editor = activeMdiChild();
    TemplateDialog *page = currentTemplatePage();
    if (!editor || !page || warnReadOnlyTemplate() || editor->textCursor().isNull())
        return;
    // The pieces go under the current paragraph in text order. The menu action is enabled only
    // while the tree has a top-level paragraph.
    for (const QString &piece : selectedParagraphs(editor))
        TemplateItem::appendEntryToCurrent(page->getParagraphList(), piece);
    setTemplateModified(true, -1);
}

void MainWindow::newTemplateContentFromSelection()
{
    qDebug() << "void MainWindow::newTemplateContentFromSelection()";
    if (warnReadOnlyTemplate())
        return;
    MdiChild *editor = activeMdiChild();
    if (!editor || !currentTemplatePage() || editor->textCursor().isNull())
        return;
    // Pieces are passed on as selected; the duplicate check in saveSelectedItemsAsAtomTemplate()
    // is not applied here.
    newTemplateContentFromStringList(selectedParagraphs(editor));
}

void MainWindow::textToTemplate()
{
    qDebug() << "void MainWindow::textToTemplate()";
    // Each call makes a new dialog. As show() returns at once, it lives on the heap and is deleted
    // when it finishes.
    auto *dialog = new TextToTemplateDialog(this);
    connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    // Without a document the dialog opens empty, for a pasted text.
    if (const MdiChild *editor = activeMdiChild()) {
        const QTextCursor cursor = editor->textCursor();
        // Going through the fragment gives ordinary newlines, where selectedText() would deliver
        // U+2029 between paragraphs.
        dialog->setText(cursor.hasSelection() ? cursor.selection().toPlainText() : editor->toPlainText());
    }
    dialog->show();
}

// --- Database templates ---

void MainWindow::openDatabaseTemplate()
{
    qDebug() << "void MainWindow::openDatabaseTemplate()";
    // The dialog is made once and reused. Its callbacks and the Open connection are set up in this
    // block, since connecting at each opening would run openAtomTable() several times per click.
    if (!databaseTemplateSelectionDialog) {
        databaseTemplateSelectionDialog = new DatabaseTemplateSelectionDialog(this);
        // The database is fetched at each use instead of being stored in the dialog.
        databaseTemplateSelectionDialog->database = [this] {
            return mainThreadEmbellish->getDatabase(TEMPLATE_TYPE_SQLITE_DB_ATOM, QString());
        };
        databaseTemplateSelectionDialog->releaseTable = [this](const QString &table) {
            return releaseAtomTable(table);
        };
        connect(databaseTemplateSelectionDialog->buttonBox->button(QDialogButtonBox::Open), SIGNAL(clicked()), this,
                SLOT(openAtomTable()));
    }
    // Runs at every opening, because the reused dialog would otherwise show the tables of the last
    // time.
    databaseTemplateSelectionDialog->refresh();
    databaseTemplateSelectionDialog->show();
    databaseTemplateSelectionDialog->raise();
}

void MainWindow::openAtomTable()
{
    qDebug() << "void MainWindow::openAtomTable()";
    // Null when the dialog was not yet created or no row is current; Open then does nothing.
    // Column 0 holds the table name.
    QTreeWidgetItem *row =
        databaseTemplateSelectionDialog ? databaseTemplateSelectionDialog->templateTreeWidget->currentItem() : nullptr;
    if (row)
        openTemplate(row->text(0), QString(), -1, false, TEMPLATE_TYPE_SQLITE_DB_ATOM, false);
}

// Closes the pages showing the given atom table. It returns false at the first page whose closing
// is not confirmed, and pages discarded before that stay closed. With no such page it returns
// true.
bool MainWindow::releaseAtomTable(const QString &table)
{
    // The index advances only past pages that stay. If tabs 1 and 2 both match, discarding tab 1
    // moves the other to index 1, where the next pass finds it.
    for (int i = 0; i < mainTabWidget->count();) {
        TemplateDialog *page = TemplateDialog::fromWidget(mainTabWidget->widget(i));
        // Tabs that are not template pages give null and are passed over. Case is ignored because
        // SQLite treats table names that way.
        if (!page || page->templateType != TEMPLATE_TYPE_SQLITE_DB_ATOM
            || page->tableName.compare(table, Qt::CaseInsensitive) != 0) {
            ++i;
            continue;
        }
        if (!confirmCloseTemplate(page))
            return false;
        discardTemplatePage(page);
    }
    return true;
}

void MainWindow::openDatabaseTemplateUnderCursor()
{
    qDebug() << "void MainWindow::openDatabaseTemplateUnderCursor()";
    openTemplate(nameInActionText(gp_openDatabaseTemplateUnderCursorAct), QString(), -1, false,
                 TEMPLATE_TYPE_SQLITE_DB_ATOM, false);
}

void MainWindow::openSynonymTemplate()
{
    qDebug() << "void MainWindow::openSynonymTemplate()";
    // The table the synonym database holds: "Synonym" where it has one, else its first.
    const QStringList tables = mainThreadEmbellish->getDatabase(TEMPLATE_TYPE_SQLITE_DB_SYNONYM, QString()).tables();
    // An empty list also selects "Synonym", which keeps first() from being called on it. With
    // tables "A" and "B" the result is "A".
    const QString table = tables.contains(SYNONYM_TABLE) || tables.isEmpty() ? SYNONYM_TABLE : tables.first();
    openTemplate(table, QString(), -1, false, TEMPLATE_TYPE_SQLITE_DB_SYNONYM, false);
}

void MainWindow::openSpellingTemplate()
{
    qDebug() << "void MainWindow::openSpellingTemplate()";
    // Opened by file path, unlike the atom and synonym templates, which are opened by table name.
    openTemplate(QStringLiteral("./Dictionary/黑名单.db"), QString(), -1, false, TEMPLATE_TYPE_SQLITE_DB_FILE, false);
}

void MainWindow::openWordTemplate()
{
    qDebug() << "void MainWindow::openWordTemplate()";
    openTemplate(QStringLiteral("./Dictionary/白名单.db"), QString(), -1, false, TEMPLATE_TYPE_SQLITE_DB_FILE, false);
}
