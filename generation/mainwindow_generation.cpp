/*
 * Connects the main window's generator commands to the forms and to the text output. Many commands
 * store a template path in autoGenTemplateFile and then open a form through autoGenInit or go
 * straight to autoGenStart; the path has to be stored first, because neither call takes it as an
 * argument. Name generation reads its template when its dialog reports back and lists the results
 * in the accessory dock. The autoGen family instead takes the paragraphs of the current template
 * page and writes to the active editor, with a random entry per paragraph or with every
 * combination of entries.
 */
#include "app/mainwindow.h"

#include "app/codes.h"
#include "editor/mdichild.h"
#include "generation/autogeninputdialog.h"
#include "generation/autogeninputdialog4advertisement.h"
#include "generation/autogeninputdialog4advertisementsoft.h"
#include "generation/autogennamedialog.h"
#include "generation/generatorcatalogue.h"
#include "generation/namebuilder.h"
#include "generation/poemconfigdialog.h"
#include "templates/domparser.h"
#include "templates/templatedialog.h"

#include <QAction>
#include <QDockWidget>
#include <QGridLayout>
#include <QListWidget>
#include <QMessageBox>
#include <QTextCursor>
#include <QToolBar>
#include <QTreeWidget>
#include <QVector>
#include <QtDebug>

#include <algorithm>
#include <cstdlib>

namespace {

// The forms are built by the deferred start-up; an opener used before that
// has nothing to show.
template <typename Form>
bool formReady(Form *form)
{
    // Logs the missing form and lets the caller go on without touching the null pointer.
    if (!form)
        qWarning() << "The generator forms are not built yet.";
    return form != nullptr;
}

// The exhaustive combination joins at most this many paragraphs into at most
// this many lines.
const int MAX_COMBINED_PARAGRAPHS = 5;
// The limit applies to the product of the entry counts: five paragraphs of 10 entries give exactly
// 100000 and pass, five of 11 give 161051 and are refused.
const quint64 MAX_COMBINATIONS = 100000;

void informationBox(const QString &title, const QString &text)
{
    // exec() blocks until the box is closed, so a caller can simply return afterwards.
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok);
    box.exec();
}

void criticalBox(const QString &text)
{
    QMessageBox box(QMessageBox::Critical, QObject::tr("错误"), text, QMessageBox::Yes);
    box.exec();
}

// Yes, No or Cancel.
int askLineBreaks()
{
    // Escape or closing the window also gives Cancel, since the box has such a button. Callers
    // then stop before inserting text.
    QMessageBox box(QMessageBox::Information, QObject::tr("提示!"), QObject::tr("是否自动换行?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    return box.exec();
}

// The active editor, in a new document when none is open; null without a cursor.
MdiChild *editorOrNewDocument(MainWindow *window)
{
    if (!window->activeMdiChild())
        window->newFile();
    // Asked for again, because newFile() may have changed the active editor. On null the caller
    // has to stop.
    MdiChild *editor = window->activeMdiChild();
    return editor && !editor->textCursor().isNull() ? editor : nullptr;
}

void showForm(QWidget *form)
{
    // A visible form stays where it is.
    form->show();
    // show() alone does nothing for a form that is already open behind another window; raising and
    // activating bring it to the front.
    form->raise();
    form->activateWindow();
}

} // namespace

// Chooses the template by code, then opens the form: 5 stores "Templates/美女.tsm" and reaches the
// novel form with type 5. A code without a template, such as 30, keeps the path stored before, so
// a caller using one has to set the path itself.
void MainWindow::autoGenGeneric(int code)
{
    qDebug() << "void MainWindow::autoGenGeneric(int)" << "code =" << code;
    const QString file = generatorTemplateFile(code);
    if (!file.isEmpty())
        autoGenTemplateFile = file;
    autoGenInit(code);
}

// Sends a code to its form, or for GENERATOR_CODE_START straight to the run. It does not touch
// autoGenTemplateFile, so the path must be in place before the call.
void MainWindow::autoGenInit(int code)
{
    qDebug() << "void MainWindow::autoGenInit(int)" << "code =" << code;
    switch (code) {
    case GENERATOR_CODE_ADVERTISEMENT:
        if (formReady(autoGenInputDialog4Advertisement))
            showForm(autoGenInputDialog4Advertisement);
        break;
    case GENERATOR_CODE_ADVERTORIAL:
        if (formReady(autoGenInputDialog4AdvertisementSoft))
            showForm(autoGenInputDialog4AdvertisementSoft);
        break;
    case GENERATOR_CODE_START:
        autoGenStart();
        break;
    case GENERATOR_CODE_POEM:
        if (formReady(poemConfigDialog))
            showForm(poemConfigDialog);
        break;
    // Takes the plain code 0, the template codes 4 to 52 and the war code 53. The form learns its
    // type before it is shown.
    default:
        if (formReady(autoGenInputDialog)) {
            autoGenInputDialog->setType(code);
            showForm(autoGenInputDialog);
        }
        break;
    }
}

void MainWindow::autoGenNameGeneric(int code)
{
    qDebug() << "void MainWindow::autoGenNameGeneric(int)" << "code =" << code;
    // Built on first use and then kept. The connection belongs in this branch: made on each call,
    // it would start one more run per earlier opening whenever the dialog reports Ok.
    if (!autoGenNameDialog) {
        autoGenNameDialog = new AutoGenNameDialog(this, 0);
        connect(autoGenNameDialog, &AutoGenNameDialog::Ok, this, &MainWindow::autoGenNameGenericStart);
    }
    autoGenNameDialog->setType(code);
    // Sized after setType, so that the size fits the form as it is set up for this type.
    autoGenNameDialog->adjustSize();
    showForm(autoGenNameDialog);
}

// Runs when the name dialog reports Ok: picks the template for the type, lets the parser draw the
// names and shows them in the accessory list. The path goes through autoGenTemplateFile, so it
// replaces whatever template an earlier command had chosen.
void MainWindow::autoGenNameGenericStart(int selection1, const QString &str1, int selection2,
                                         const QString &str2, int selection3, const QString &str3,
                                         int count, int type, int selection4, const QString &str4,
                                         int selection5, const QString &str5)
{
    qDebug() << "void MainWindow::autoGenNameGenericStart(int, const QString&, int, const QString&, int, "
                "const QString&, int, int, int, const QString&, int, const QString&)"
             << "count =" << count << "type =" << type;
    autoGenTemplateFile = nameTemplateFile(type);
    DomParser parser;
    // On failure the names listed by the previous run stay, since the list is cleared further
    // down.
    if (!parser.readFile(autoGenTemplateFile)) {
        QMessageBox box(QMessageBox::Warning, tr("错误"), autoGenTemplateFile + tr(" 未找到或格式错误!"),
                        QMessageBox::Ok, this);
        box.setButtonText(QMessageBox::Ok, tr("确定"));
        box.exec();
        return;
    }
    parser.setTreeWidgetContent();
    accessoryDock->show();

    QList<QString> names;
    // The parser takes text before selection, the reverse of this slot's order, and the fourth and
    // fifth pairs come only after the result list. Take care when changing either signature.
    parser.randomReadFileMulti4Name(str1, selection1, str2, selection2, str3, selection3, count, type,
                                    &names, str4, selection4, str5, selection5);
    accessoryListWidget->clear();
    // Bounded by both numbers: the parser may return fewer names than asked for, and any beyond
    // count are not shown.
    for (int i = 0; i < names.size() && i < count; ++i)
        accessoryListWidget->addItem(names.at(i));
}

// Only the title and male name codes are acted on. An item without a stored code reads as 0 and is
// ignored like the others.
void MainWindow::onToolBarListWidgetItemClicked(QListWidgetItem *item)
{
    qDebug() << "void MainWindow::onToolBarListWidgetItemClicked(QListWidgetItem*):" << (item ? item->text() : QString());
    if (!item)
        return;
    const int code = item->data(Qt::UserRole).toInt();
    if (code == GENERATOR_CODE_TITLE)
        autoGenGeneric(GENERATOR_CODE_TITLE);
    else if (code == NAME_CODE_MALE)
        autoGenNameGeneric(NAME_CODE_MALE);
}

// Moves the second inner tool bar with the orientation: to row 1, column 0 when horizontal, to row
// 0, column 1 when vertical. Both bars then take the new orientation themselves.
void MainWindow::autoGenToolBarOrientationChanged(Qt::Orientation orientation)
{
    qDebug() << "void MainWindow::autoGenToolBarOrientationChanged(Qt::Orientation)" << "orientation =" << orientation;
    // Taken out of its old cell first, so that the grid does not hold the bar in two places.
    autoGenGridLayout->removeWidget(autoGenInnerToolBar2);
    if (orientation == Qt::Horizontal)
        autoGenGridLayout->addWidget(autoGenInnerToolBar2, 1, 0);
    else
        autoGenGridLayout->addWidget(autoGenInnerToolBar2, 0, 1);
    autoGenInnerToolBar1->setOrientation(orientation);
    autoGenInnerToolBar2->setOrientation(orientation);
}

void MainWindow::resetAutoGenInputs()
{
    qDebug() << "void MainWindow::resetAutoGenInputs()";
    // The form may not exist before the deferred start-up is done; there is then nothing to reset,
    // and no warning is logged.
    if (autoGenInputDialog)
        autoGenInputDialog->resetAllSettings();
}

void MainWindow::resetAutoGenInputDialog4AdvertisementInputs()
{
    qDebug() << "void MainWindow::resetAutoGenInputDialog4AdvertisementInputs()";
    if (autoGenInputDialog4Advertisement)
        autoGenInputDialog4Advertisement->resetAllSettings();
}

void MainWindow::resetAutoGenInputDialog4AdvertisementSoftInputs()
{
    qDebug() << "void MainWindow::resetAutoGenInputDialog4AdvertisementSoftInputs()";
    if (autoGenInputDialog4AdvertisementSoft)
        autoGenInputDialog4AdvertisementSoft->resetAllSettings();
}

void MainWindow::userDefinedTemplate(const QString &templateFileName)
{
    qDebug() << "void MainWindow::userDefinedTemplate(const QString&)" << "templateFileName =" << templateFileName;
    // The stored name carries its own extension.
    autoGenTemplateFile = QStringLiteral("Templates/") + templateFileName;
    autoGenInit(GENERATOR_CODE_PLAIN);
}

// This slot and several below fix the template and open the novel form under the plain code. They
// bypass autoGenGeneric because their templates are not in the catalogue, so no code would lead to
// the file.
void MainWindow::skeleton()
{
    qDebug() << "void MainWindow::skeleton()";
    autoGenTemplateFile = QStringLiteral("Templates/梗概.tsm");
    autoGenInit(GENERATOR_CODE_PLAIN);
}

void MainWindow::chapter()
{
    qDebug() << "void MainWindow::chapter()";
    autoGenTemplateFile = QStringLiteral("Templates/开头.tsm");
    autoGenInit(GENERATOR_CODE_PLAIN);
}

void MainWindow::accost()
{
    qDebug() << "void MainWindow::accost()";
    autoGenTemplateFile = QStringLiteral("Templates/搭讪.tsm");
    autoGenInit(GENERATOR_CODE_PLAIN);
}

void MainWindow::conversation()
{
    qDebug() << "void MainWindow::conversation()";
    autoGenTemplateFile = QStringLiteral("Templates/对话.tsm");
    autoGenInit(GENERATOR_CODE_PLAIN);
}

void MainWindow::loving()
{
    qDebug() << "void MainWindow::loving()";
    autoGenTemplateFile = QStringLiteral("Templates/相爱.tsm");
    autoGenInit(GENERATOR_CODE_PLAIN);
}

void MainWindow::figure()
{
    qDebug() << "void MainWindow::figure()";
    autoGenTemplateFile = QStringLiteral("Templates/人物.tsm");
    autoGenInit(GENERATOR_CODE_PLAIN);
}

void MainWindow::story()
{
    qDebug() << "void MainWindow::story()";
    autoGenTemplateFile = QStringLiteral("Templates/故事.tsm");
    autoGenInit(GENERATOR_CODE_PLAIN);
}

// Code 53 lies just past the catalogue, so the path is set here. The novel form still opens, but
// with the war type in place of the plain one.
void MainWindow::war()
{
    qDebug() << "void MainWindow::war()";
    autoGenTemplateFile = QStringLiteral("Templates/战争.tsm");
    autoGenInit(GENERATOR_CODE_WAR);
}

// Uses the novel form with 人名.tsm; the separate name dialog is reached through autoGenNameGeneric.
void MainWindow::name()
{
    qDebug() << "void MainWindow::name()";
    autoGenTemplateFile = QStringLiteral("Templates/人名.tsm");
    autoGenInit(GENERATOR_CODE_PLAIN);
}

// Not the generator behind GENERATOR_CODE_TITLE: that one uses 标题.tsm, this one 称谓.tsm.
void MainWindow::title()
{
    qDebug() << "void MainWindow::title()";
    autoGenTemplateFile = QStringLiteral("Templates/称谓.tsm");
    autoGenInit(GENERATOR_CODE_PLAIN);
}

// Needs no input, so it skips the forms and starts at once.
void MainWindow::loveLetter()
{
    qDebug() << "void MainWindow::loveLetter()";
    autoGenTemplateFile = QStringLiteral("Templates/情书.tsm");
    autoGenStart();
}

// The path is stored even if the poem form is not built yet and nothing opens.
void MainWindow::poem()
{
    qDebug() << "void MainWindow::poem()";
    autoGenTemplateFile = QStringLiteral("Templates/诗歌.tsm");
    autoGenInit(GENERATOR_CODE_POEM);
}

// Opens the template itself through openTemplate instead of running a generator. The catalogue
// lists the same template name under code 46, which autoGenGeneric would take to the novel form.
void MainWindow::characterDesignDummy()
{
    qDebug() << "void MainWindow::characterDesignDummy()";
    openTemplate(QStringLiteral("./Templates/人物设计.tsm"), QString(), -1, false, TEMPLATE_TYPE_TSM_FILE, false);
}

// The counterpart for 故事设计.tsm, listed in the catalogue under code 47.
void MainWindow::storyDesignDummy()
{
    qDebug() << "void MainWindow::storyDesignDummy()";
    openTemplate(QStringLiteral("./Templates/故事设计.tsm"), QString(), -1, false, TEMPLATE_TYPE_TSM_FILE, false);
}

// Serves several menu actions and tells them apart by sender(), so a direct call, with no sending
// action, does nothing.
void MainWindow::advertisement()
{
    qDebug() << "void MainWindow::advertisement()";
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    // The text of the action becomes the file name. It must therefore equal the template's name
    // exactly; a reworded or translated action would point to another file.
    autoGenTemplateFile = QStringLiteral("Templates/") + action->text() + QStringLiteral(".tsm");
    // The action 软文 opens the advertorial form; any other text opens the advertisement form.
    autoGenInit(autoGenTemplateFile == QStringLiteral("Templates/软文.tsm") ? GENERATOR_CODE_ADVERTORIAL
                                                                          : GENERATOR_CODE_ADVERTISEMENT);
}

// Starts at once with the general news template. The eight news slots that follow work the same
// way but take their files from the subfolder Templates/新闻/.
void MainWindow::news()
{
    qDebug() << "void MainWindow::news()";
    autoGenTemplateFile = QStringLiteral("Templates/新闻.tsm");
    autoGenStart();
}

void MainWindow::worldNews()
{
    qDebug() << "void MainWindow::worldNews()";
    autoGenTemplateFile = QStringLiteral("Templates/新闻/国际新闻.tsm");
    autoGenStart();
}

void MainWindow::domesticNews()
{
    qDebug() << "void MainWindow::domesticNews()";
    autoGenTemplateFile = QStringLiteral("Templates/新闻/国内新闻.tsm");
    autoGenStart();
}

// Distinct from culture() below, which uses Templates/文化.tsm.
void MainWindow::cultureNews()
{
    qDebug() << "void MainWindow::cultureNews()";
    autoGenTemplateFile = QStringLiteral("Templates/新闻/文化新闻.tsm");
    autoGenStart();
}

void MainWindow::entertainmentNews()
{
    qDebug() << "void MainWindow::entertainmentNews()";
    autoGenTemplateFile = QStringLiteral("Templates/新闻/娱乐新闻.tsm");
    autoGenStart();
}

void MainWindow::sportsNews()
{
    qDebug() << "void MainWindow::sportsNews()";
    autoGenTemplateFile = QStringLiteral("Templates/新闻/体育新闻.tsm");
    autoGenStart();
}

void MainWindow::technologyNews()
{
    qDebug() << "void MainWindow::technologyNews()";
    autoGenTemplateFile = QStringLiteral("Templates/新闻/科技新闻.tsm");
    autoGenStart();
}

void MainWindow::houseNews()
{
    qDebug() << "void MainWindow::houseNews()";
    autoGenTemplateFile = QStringLiteral("Templates/新闻/房产新闻.tsm");
    autoGenStart();
}

void MainWindow::carNews()
{
    qDebug() << "void MainWindow::carNews()";
    autoGenTemplateFile = QStringLiteral("Templates/新闻/汽车新闻.tsm");
    autoGenStart();
}

// From here to letter(), each slot names a template directly under Templates/ and starts the run
// without a form. A new subject needs its file and a slot of this shape.
void MainWindow::politics()
{
    qDebug() << "void MainWindow::politics()";
    autoGenTemplateFile = QStringLiteral("Templates/政治.tsm");
    autoGenStart();
}

void MainWindow::partyAffairs()
{
    qDebug() << "void MainWindow::partyAffairs()";
    autoGenTemplateFile = QStringLiteral("Templates/党务.tsm");
    autoGenStart();
}

void MainWindow::diplomacy()
{
    qDebug() << "void MainWindow::diplomacy()";
    autoGenTemplateFile = QStringLiteral("Templates/外交.tsm");
    autoGenStart();
}

void MainWindow::industry()
{
    qDebug() << "void MainWindow::industry()";
    autoGenTemplateFile = QStringLiteral("Templates/工业.tsm");
    autoGenStart();
}

void MainWindow::economy()
{
    qDebug() << "void MainWindow::economy()";
    autoGenTemplateFile = QStringLiteral("Templates/经济.tsm");
    autoGenStart();
}

void MainWindow::agriculture()
{
    qDebug() << "void MainWindow::agriculture()";
    autoGenTemplateFile = QStringLiteral("Templates/农业.tsm");
    autoGenStart();
}

void MainWindow::culture()
{
    qDebug() << "void MainWindow::culture()";
    autoGenTemplateFile = QStringLiteral("Templates/文化.tsm");
    autoGenStart();
}

void MainWindow::education()
{
    qDebug() << "void MainWindow::education()";
    autoGenTemplateFile = QStringLiteral("Templates/教育.tsm");
    autoGenStart();
}

void MainWindow::publicWelfare()
{
    qDebug() << "void MainWindow::publicWelfare()";
    autoGenTemplateFile = QStringLiteral("Templates/公益.tsm");
    autoGenStart();
}

void MainWindow::ethnicGroups()
{
    qDebug() << "void MainWindow::ethnicGroups()";
    autoGenTemplateFile = QStringLiteral("Templates/民族.tsm");
    autoGenStart();
}

void MainWindow::religions()
{
    qDebug() << "void MainWindow::religions()";
    autoGenTemplateFile = QStringLiteral("Templates/宗教.tsm");
    autoGenStart();
}

void MainWindow::disasterPrevention()
{
    qDebug() << "void MainWindow::disasterPrevention()";
    autoGenTemplateFile = QStringLiteral("Templates/防灾.tsm");
    autoGenStart();
}

void MainWindow::environmentalProtection()
{
    qDebug() << "void MainWindow::environmentalProtection()";
    autoGenTemplateFile = QStringLiteral("Templates/环保.tsm");
    autoGenStart();
}

void MainWindow::diary()
{
    qDebug() << "void MainWindow::diary()";
    autoGenTemplateFile = QStringLiteral("Templates/日记.tsm");
    autoGenStart();
}

void MainWindow::prose()
{
    qDebug() << "void MainWindow::prose()";
    autoGenTemplateFile = QStringLiteral("Templates/散文.tsm");
    autoGenStart();
}

void MainWindow::letter()
{
    qDebug() << "void MainWindow::letter()";
    autoGenTemplateFile = QStringLiteral("Templates/书信.tsm");
    autoGenStart();
}

// Generates from the first paragraph on, that is, the whole template.
void MainWindow::autoGen()
{
    qDebug() << "void MainWindow::autoGen()";
    autoGen(0);
}

// Writes one random entry for each top-level paragraph from index first to the last. A negative
// index counts as 0, and one past the end inserts nothing.
void MainWindow::autoGen(int first)
{
    qDebug() << "void MainWindow::autoGen(int)" << "first =" << first;
    const TemplateDialog *page = currentTemplatePage();
    if (!page) {
        informationBox(tr("错误"), tr("请先选择模板!"));
        return;
    }
    // Asked before a document is made, so that Cancel does not leave an empty new one behind.
    const int answer = askLineBreaks();
    if (answer == QMessageBox::Cancel)
        return;
    if (!editorOrNewDocument(this))
        return;
    const QTreeWidget *tree = page->getParagraphList();
    // The path passed down is the template's file name and the paragraph's index, such as "name:2"
    // for the third one.
    for (int i = std::max(first, 0); i < tree->topLevelItemCount(); ++i)
        autoGenParseItem(tree->topLevelItem(i), answer, 1, page->fileName + QLatin1Char(':') + QString::number(i));
}

// Walks down to the paragraphs whose children are plain entries and inserts one entry of each at
// the cursor. A paragraph without children adds nothing.
void MainWindow::autoGenParseItem(QTreeWidgetItem *item, int answer, int level, const QString &path)
{
    const int count = item->childCount();
    if (count == 0)
        return;
    // The first child decides for all: if it has children, every child is treated as a paragraph
    // and walked in turn, otherwise all of them are entries to choose from.
    if (item->child(0)->childCount() > 0) {
        for (int i = 0; i < count; ++i)
            autoGenParseItem(item->child(i), answer, level + 1, path);
        return;
    }
    // count is above 0 here, so the remainder is defined and gives an index from 0 to count - 1.
    const int picked = std::rand() % count;
    MdiChild *editor = editorOrNewDocument(this);
    if (!editor)
        return;
    // textCursor() returns a copy, but the editor's own cursor at the same place moves along with
    // the inserted text, so the next paragraph lands behind this one. The edit block makes text
    // and line break a single undo step.
    QTextCursor cursor = editor->textCursor();
    cursor.beginEditBlock();
    cursor.insertText(item->child(picked)->text(0));
    // Done before the line break, while the cursor still stands in the block that holds the text.
    // The recorded path ends in the number of the chosen entry.
    setBlockUserData(path + QLatin1Char(':') + QString::number(picked), QModelIndex(), QList<int>());
    if (answer == QMessageBox::Yes)
        cursor.insertBlock();
    cursor.endEditBlock();
}

// Generates from the selected paragraph to the end of the template. With the third of five
// paragraphs current, first is 2 and the paragraphs 2, 3 and 4 are written; with nothing selected,
// nothing happens.
void MainWindow::autoGenFromCurrentItem()
{
    qDebug() << "void MainWindow::autoGenFromCurrentItem()";
    const TemplateDialog *page = currentTemplatePage();
    if (!page) {
        informationBox(tr("错误"), tr("请先选择模板!"));
        return;
    }
    QTreeWidgetItem *item = page->getParagraphList()->currentItem();
    if (!item)
        return;
    // A nested paragraph starts the walk at the top-level paragraph that holds it.
    while (item->parent())
        item = item->parent();
    autoGen(page->getParagraphList()->indexOfTopLevelItem(item));
}

// Writes every combination of one entry from each top-level paragraph. Paragraphs with 3, 4 and 2
// entries give 24 combinations. Only direct children count as entries; anything nested deeper is
// not walked.
void MainWindow::autoGenAll()
{
    qDebug() << "void MainWindow::autoGenAll()";
    if (!activeMdiChild())
        newFile();
    const TemplateDialog *page = currentTemplatePage();
    if (!page) {
        criticalBox(tr("请首先打开需要使用的模板!"));
        return;
    }
    const QTreeWidget *tree = page->getParagraphList();
    const int paragraphs = tree->topLevelItemCount();
    // Checked before the multiplication below, so at most five counts are ever multiplied.
    if (paragraphs > MAX_COMBINED_PARAGRAPHS) {
        criticalBox(tr("段落太多(最多五个段落)"));
        return;
    }
    // Every combination is one line: refuse what no document could hold.
    double combinations = paragraphs > 0 ? 1 : 0;
    // A double does not wrap around as an integer product could, so a huge total still fails the
    // limit test. One paragraph without entries makes the product 0.
    for (int p = 0; p < paragraphs; ++p)
        combinations *= tree->topLevelItem(p)->childCount();
    if (combinations > MAX_COMBINATIONS) {
        // The format 'f' with 0 decimals writes the total in full digits rather than with an
        // exponent.
        criticalBox(tr("组合太多: 共 %1 种组合, 最多 %2 种, 请减少条目后再试!")
                        .arg(QString::number(combinations, 'f', 0))
                        .arg(MAX_COMBINATIONS));
        return;
    }
    // Exact, because whole numbers up to the limit fit a double without rounding.
    const quint64 lines = quint64(combinations);
    const int answer = askLineBreaks();
    if (answer == QMessageBox::Cancel)
        return;
    MdiChild *editor = activeMdiChild();
    if (!editor)
        return;
    QTextCursor cursor = editor->textCursor();
    // Zero combinations must stop here: an empty paragraph has no child 0, and the loop below uses
    // child() without a null test.
    if (cursor.isNull() || lines == 0)
        return;

    // Collected in one string and inserted once, which spares the editor an update per combination
    // and makes the whole result one undo step.
    QString text;
    // One position per paragraph, all starting at the first entry.
    QVector<int> picks(paragraphs, 0);
    for (quint64 n = 0; n < lines; ++n) {
        for (int p = 0; p < paragraphs; ++p)
            text += tree->topLevelItem(p)->child(picks.at(p))->text(0);
        // insertText() turns each line feed into a new paragraph. After No, the combinations
        // follow one another without a break.
        if (answer == QMessageBox::Yes)
            text += QLatin1Char('\n');
        // The last paragraph's pick changes fastest.
        for (int p = paragraphs - 1; p >= 0; --p) {
            // Counts like an odometer: with 2 and 3 entries the picks run 00, 01, 02, 10, 11, 12.
            // A position that reaches its end goes back to 0 and carries to the paragraph before
            // it; the loop stops at the first one that does not. After the last combination all
            // are back at 0, and the count n ends the outer loop.
            if (++picks[p] < tree->topLevelItem(p)->childCount())
                break;
            picks[p] = 0;
        }
    }
    cursor.beginEditBlock();
    cursor.insertText(text);
    cursor.endEditBlock();
}
