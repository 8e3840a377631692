/*
 * Turns hovering over a marked word into a list of replacement words and writes the chosen entry
 * back into the document. A mark is a link whose target reads "word#N"; the mouse handler copies
 * that target into tryAnchor and anchor, fills listWidget through wordLookup and shows it. The
 * choice arrives in itemActivated, which uses m_popupTarget, the global mode and anchor to pick
 * between inserting at the cursor, rewriting the mark, adding an expansion next to it or opening a
 * template. The list has to be filled before showPopup, which selects its first row, and is sized
 * and shown after it. The context menu builds on the standard one and offers a template named in
 * brackets under the pointer.
 */
#include "editor/mdichild.h"

#include "app/codes.h"
#include "app/globals.h"
#include "app/iconfiles.h"
#include "app/mainwindow.h"
#include "editor/contextlistwidget.h"
#include "generation/generationengine.h"
#include "language/embellish.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QIcon>
#include <QListWidgetItem>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextFragment>
#include <QtDebug>

#include <algorithm>

QString MdiChild::lastHoverWord;

namespace {

// The default source behind wordLookup. It gives an empty list while the main window or its
// embellisher does not exist, which callers handle like a word without candidates.
QStringList lookUpWords(const QString &word, quint32 code)
{
    if (!gp_mainWindow || !gp_mainWindow->mainThreadEmbellish)
        return {};
    return gp_mainWindow->mainThreadEmbellish->getNewWordList(word, code, true);
}

// In this mode entries of the editor's own list are bracketed template names to open, not words to
// put into the text.
const quint32 kExpansionMode = TEMPLATE_TYPE_TSM_FILE_ATOM_TOC;

// The word of a mark's link target: the part before the first "#".
QString markedWord(const QString &target)
{
    // "fast#12" gives "fast"; a target without "#" is returned whole, and an empty one gives an
    // empty word.
    return target.section(QLatin1Char('#'), 0, 0);
}

QStringList candidates(const QString &word, quint32 code)
{
    // Calling an empty std::function throws, so an unset lookup counts as finding nothing.
    return MdiChild::wordLookup ? MdiChild::wordLookup(word, code) : QStringList();
}

// Counts UTF-16 units and is 0 for an empty list; the pop-ups derive their width from it.
int longestLength(const QStringList &texts)
{
    int longest = 0;
    for (const QString &text : texts)
        longest = std::max(longest, text.length());
    return longest;
}

// Modes without a picture give a null name, and newWordList then sets no icon.
QString modeIcon(quint32 mode)
{
    switch (mode) {
    case TEMPLATE_TYPE_SQLITE_DB_SYNONYM:
        return QStringLiteral(":/Images/Synonym_96x96.png");
    case TEMPLATE_TYPE_SQLITE_DB_ANTONYM:
        return QStringLiteral(":/Images/Antonym_96x96.png");
    case kExpansionMode:
        return QStringLiteral(":/Images/Expand_512x512.png");
    default:
        return QString();
    }
}

// The point size of an entry's font; fonts set in pixels are converted.
int entryPointSize(const QListWidgetItem *item)
{
    const QFont font = item->font();
    // pointSize() is -1 for a font set in pixels, which would make the computed list width
    // negative.
    return font.pointSize() > 0 ? font.pointSize() : QFontInfo(font).pointSize();
}

// A format for plain text typed next to a link, without the link.
QTextCharFormat withoutLink(QTextCharFormat format)
{
    // The target and names are cleared along with the flag, because they are separate properties
    // that would otherwise stay in the format.
    if (format.isAnchor()) {
        format.setAnchor(false);
        format.setAnchorHref(QString());
        format.setAnchorNames(QStringList());
    }
    return format;
}

} // namespace

// Only the function's address is stored at static initialization; the main window pointer is read
// at each call, so this may run before the window exists.
std::function<QStringList(const QString &, quint32)> MdiChild::wordLookup = lookUpWords;

void MdiChild::setUpPopups()
{
    // Without tracking, Qt sends move events only while a button is held, and the hover code acts
    // only when none is.
    viewport()->setMouseTracking(true);
    listWidget = new ContextListWidget(this);
    // The lambda is needed because the signal passes one argument and the slot takes two;
    // senderAct stays null for choices from this list.
    connect(listWidget, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { itemActivated(item); });
}

// Walks the fragments of each block and joins neighbours with the same target, since formatting
// can split one link. A link at 10 to 13 with a bold middle letter comes as 10-11, 11-12 and 12-13
// and yields start 10, end 13. The first run found wins, it does not cross a block border, and
// start and end stay untouched on failure.
bool MdiChild::findAnchorRange(const QString &target, int *start, int *end) const
{
    // An anchor that has only names has an empty href and would match an empty target.
    if (target.isEmpty())
        return false;
    int from = -1;
    int to = -1;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            const bool inLink = format.isAnchor() && format.anchorHref() == target;
            if (inLink && (from < 0 || fragment.position() == to)) {
                if (from < 0)
                    from = fragment.position();
                to = fragment.position() + fragment.length();
            } else if (from >= 0) {
                // Leaves only the fragment loop; the test of from below ends the walk over the
                // blocks.
                break;
            }
        }
        if (from >= 0)
            break;
    }
    if (from < 0)
        return false;
    *start = from;
    *end = to;
    return true;
}

void MdiChild::mouseMoveEvent(QMouseEvent *e)
{
    const quint32 mode = g_embellishType;
    // With a button down, as when dragging a selection, or with mode 0, neither the anchors nor
    // the list change.
    if (e->buttons() == Qt::NoButton && mode != 0) {
        tryAnchor = anchorAt(e->pos());
        if (tryAnchor.isEmpty()) {
            listWidget->hide();
            // Off the marks a later choice acts at the cursor; in expansion
            // mode the anchor belongs to the chosen atom template.
            if (mode != kExpansionMode)
                anchor.clear();
        } else {
            if (mode != kExpansionMode)
                anchor = tryAnchor;
            const QString word = markedWord(tryAnchor);
            // Keeps the list from being rebuilt at every pixel of movement. The anchor is already
            // updated here, so moving from "fast#1" to "fast#2" keeps the list but directs the
            // choice to the second mark. A hidden list is built again even for the same word.
            if (word == lastHoverWord && listWidget->isVisible())
                return;
            lastHoverWord = word;
            // Marks of these two modes open no list on hover, though their word is still
            // remembered.
            if (!word.isEmpty() && mode != TEMPLATE_TYPE_SQLITE_DB_SENSITIVE_WORD
                && mode != TEMPLATE_TYPE_SQLITE_DB_ADJECTIVE_WORD)
                newWordList(word, e->pos());
        }
    }
    QTextEdit::mouseMoveEvent(e);
}

void MdiChild::showPopup(const QPoint &position, PopupTarget target)
{
    // Recorded at opening, because the same list serves words and clipboard entries, and
    // itemActivated could not tell them apart later.
    m_popupTarget = target;
    listWidget->move(position);
    listWidget->setFocus();
    listWidget->setCurrentRow(0);
}

void MdiChild::newWordList(const QString &word, const QPoint &position)
{
    qDebug() << "void MdiChild::newWordList(const QString&, const QPoint&): word =" << word << position;
    listWidget->clear();
    const quint32 mode = g_embellishType;
    QStringList words;
    // Null and empty differ here: a null word looks up the selection and sends the choice to the
    // cursor, while any other value stands for a mark and sends it to anchor.
    if (word.isNull()) {
        words = candidates(textCursor().selectedText(), mode);
    } else {
        // In the combined mode a marked word is looked up under the black list code alone, and no
        // list opens when that finds nothing.
        const quint32 code = mode == TEMPLATE_TYPE_SQLITE_DB_SPELLING_BLACK_WHITE_LIST
                                 ? TEMPLATE_TYPE_SQLITE_DB_SPELLING_BLACK_LIST
                                 : mode;
        words = candidates(word, code);
        if (mode == TEMPLATE_TYPE_SQLITE_DB_SPELLING_BLACK_WHITE_LIST && words.isEmpty())
            return;
    }
    const int longest = longestLength(words);
    words.removeDuplicates();

    // Expansion mode stays silent without candidates; the other modes show one explanatory entry,
    // so row 0 exists for the measuring below.
    if (words.isEmpty()) {
        if (mode == kExpansionMode)
            return;
        listWidget->addItem(tr("没有备选条目"));
    } else {
        const QString iconName = modeIcon(mode);
        for (const QString &candidate : qAsConst(words)) {
            auto *item = new QListWidgetItem(candidate, listWidget);
            if (!iconName.isEmpty())
                item->setIcon(IconFiles::icon(iconName));
        }
    }

    showPopup(word.isNull() ? cursorRect().center() : position,
              word.isNull() ? PopupTarget::Cursor : PopupTarget::MarkedWord);
    QListWidgetItem *first = listWidget->item(0);
    const int h = listWidget->visualItemRect(first).height();
    const int n = words.size();
    // The extra 0.4 leaves part of a row as room: 3 entries of 20 pixels give a height of 68. The
    // width allows twice the point size per character plus 96, so 4 characters at 12 points give
    // 192.
    const double rows = n > 0 ? n + 0.4 : 1.4;
    listWidget->resize(2 * entryPointSize(first) * longest + 96, int(rows * h));
    listWidget->show();
}

void MdiChild::magicLamp(const QString &word, const QPoint &position)
{
    qDebug() << "void MdiChild::magicLamp(const QString&, const QPoint&): word =" << word << position;
    listWidget->clear();
    // Without a word the selection is looked up, and named by the entries.
    const QString text = word.isNull() ? textCursor().selectedText() : word;
    QStringList words = candidates(text, g_embellishType);
    words.removeDuplicates();
    if (words.isEmpty()) {
        for (const char *related : {" 相关的人物", " 相关的行为", " 相关的动作", " 相关的动物",
                                    " 相关的道具", " 相关的名言", " 相关的形容词", " 相关的近义词"})
            listWidget->addItem(text + QString::fromUtf8(related));
    } else {
        listWidget->addItems(words);
    }
    // The choice goes to the cursor even when a word was given, so the magic lamp never rewrites a
    // mark. The list keeps the size it had.
    showPopup(word.isNull() ? cursorRect().center() : position, PopupTarget::Cursor);
    listWidget->show();
}

void MdiChild::pasteFromClipboardHistory()
{
    qDebug() << "void MdiChild::pasteFromClipboardHistory()";
    listWidget->clear();
    const QStringList &history = g_clipboarHistoryStringList;
    // Limits only the width, to 40 characters; the entries hold the full text, so a longer one is
    // still pasted whole.
    int longest = std::min(longestLength(history), 40);
    int rows = history.size();
    if (history.isEmpty()) {
        const QString empty = tr("剪贴板历史为空");
        listWidget->addItem(empty);
        // Sized for its one entry, so that the message can be read.
        longest = empty.length();
        rows = 1;
    } else {
        const QIcon icon(QStringLiteral(":/Images/Clipboard_48x48.png"));
        for (const QString &text : history)
            new QListWidgetItem(icon, text, listWidget);
    }
    showPopup(cursorRect().center(), PopupTarget::Cursor);
    QListWidgetItem *first = listWidget->item(0);
    const int h = listWidget->visualItemRect(first).height();
    listWidget->resize(2 * entryPointSize(first) * longest, int((rows + 0.4) * h));
    listWidget->show();
}

// Also accepts an item of another list; only such items, or the list's own in other modes, get as
// far as the anchor code. The order of the tests decides what a choice means.
void MdiChild::itemActivated(QListWidgetItem *item, QAction *senderAct)
{
    if (!item)
        return;
    const QString text = item->text();
    qDebug() << "void MdiChild::itemActivated(QListWidgetItem*, QAction*): text =" << text;
    const quint32 mode = g_embellishType;
    const bool ownList = item->listWidget() == listWidget;

    // Tested before the mode, so a clipboard entry chosen in expansion mode is pasted and not
    // taken for a template name.
    if (ownList && m_popupTarget == PopupTarget::Cursor) {
        insertAtCursor(text);
        return;
    }
    // "[name]" opens Templates/Atom/name.tsm; an entry that does not start with a bracket is
    // ignored.
    if (mode == kExpansionMode && ownList && listWidget->isVisible()) {
        if (!text.startsWith(QLatin1Char('[')))
            return;
        QString name = text;
        name.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
        // The name becomes a path: one component of the atom folder's charset.
        if (!gp_mainWindow)
            return;
        if (!GenerationEngine::isValidAtomName(name)) {
            qWarning() << "Invalid atom template name:" << name;
            return;
        }
        gp_mainWindow->autoCloseTabs(QString());
        // Hovering leaves anchor alone in expansion mode, so the mark is fixed here for the
        // choices that follow. Forgetting the last expansion keeps it in the text when another
        // mark gets its own.
        anchor = tryAnchor;
        insertedExpansion = QString();
        m_expansionCursor = QTextCursor();
        gp_mainWindow->openTemplate(QStringLiteral("Templates/Atom/") + name + QStringLiteral(".tsm"),
                                    QString(), -1, true, TEMPLATE_TYPE_TSM_FILE, false);
        return;
    }
    if (anchor.isEmpty()) {
        insertAtCursor(text);
        return;
    }
    if (text == markedWord(anchor))
        return;
    if (mode == kExpansionMode) {
        // Only the lowest byte of the kind counts; without an action it goes before.
        const int kind = senderAct ? (senderAct->property("ExpandType").toInt() & 0xFF) : 1;
        // Kind 0 replaces the word, 1 goes before it and 2 after it; an action without the
        // property yields 0.
        insertExpansion(text, kind);
    } else {
        rewriteMarkedWord(text);
    }
}

void MdiChild::insertAtCursor(const QString &text)
{
    QTextCursor cursor = textCursor();
    // Without a selection the text goes in free of any link, so it does not become part of a
    // neighbouring mark, and the list closes.
    if (!cursor.hasSelection()) {
        cursor.insertText(text, withoutLink(cursor.charFormat()));
        setTextCursor(cursor);
        listWidget->hide();
        return;
    }
    const int start = cursor.selectionStart();
    cursor.insertText(text);
    // Selects the new text again, 5 to 8 for three characters at 5, and leaves the list open, so
    // the next choice replaces this one.
    cursor.setPosition(start);
    cursor.setPosition(start + text.length(), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void MdiChild::rewriteMarkedWord(const QString &text)
{
    int start = 0;
    int end = 0;
    if (!findAnchorRange(anchor, &start, &end)) {
        qCritical() << "anchorBegin =" << -1;
        return;
    }
    const QString word = markedWord(anchor);
    QTextCursor probe(document());
    // A cursor's format is that of the character before it, so one position into the link is
    // needed to read the link's own format.
    probe.setPosition(start + 1);
    QTextCharFormat format = probe.charFormat();
    // The link follows the new word; its running number stays.
    const QString newAnchor = text + anchor.mid(word.length());
    // "fast#12" with the choice "quick" becomes "quick#12".
    format.setAnchorHref(newAnchor);

    QTextCursor cursor(document());
    cursor.beginEditBlock();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.insertText(text, format);
    cursor.endEditBlock();
    // The next choice searches for this target; the old one is no longer at this mark.
    anchor = newAnchor;
}

void MdiChild::insertExpansion(const QString &text, int kind)
{
    if (kind < 0 || kind > 2)
        return;
    int start = 0;
    int end = 0;
    if (!findAnchorRange(anchor, &start, &end)) {
        qCritical() << "anchorBegin =" << -1;
        return;
    }
    QTextCharFormat red;
    red.setForeground(QColor(QStringLiteral("#ff0000")));

    QTextCursor cursor(document());
    // Removing the old expansion and inserting the new one form a single undo step.
    cursor.beginEditBlock();
    // The previous expansion goes first, unless it was edited since.
    if (m_expansionCursor.hasSelection() && m_expansionCursor.selectedText() == insertedExpansion)
        m_expansionCursor.removeSelectedText();
    // The removal may have moved the mark: with a 4-character expansion at 10 before it, the mark
    // goes from 14 back to 10.
    findAnchorRange(anchor, &start, &end);

    int at = kind == 2 ? end : start;
    if (kind == 0) {
        QTextCursor probe(document());
        probe.setPosition(start + 1);
        // The link stays in this format with its old target, so anchor still finds the mark after
        // the replacement.
        QTextCharFormat format = probe.charFormat();
        format.setForeground(red.foreground());
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        cursor.insertText(text, format);
    } else {
        QTextCursor probe(document());
        probe.setPosition(at);
        // Behind the mark the probe reads the link's last character; without stripping the link,
        // findAnchorRange would count the expansion as part of the word.
        QTextCharFormat format = withoutLink(probe.charFormat());
        format.setForeground(red.foreground());
        cursor.setPosition(at);
        cursor.insertText(text, format);
    }
    cursor.endEditBlock();

    insertedExpansion = text;
    // A replacement is the word itself now; only insertions are taken out again.
    if (kind == 0) {
        m_expansionCursor = QTextCursor();
    } else {
        m_expansionCursor = QTextCursor(document());
        m_expansionCursor.setPosition(at);
        m_expansionCursor.setPosition(at + text.length(), QTextCursor::KeepAnchor);
        // Text typed right behind the expansion stays outside the range; otherwise the comparison
        // with insertedExpansion would fail and the old expansion would remain.
        m_expansionCursor.setKeepPositionOnInsert(true);
    }
}

void MdiChild::contextMenuEvent(QContextMenuEvent *e)
{
    QMenu *menu = createStandardContextMenu(e->pos());
    menu->addSeparator();
    for (QAction *action :
         {gp_expandMarkAct, gp_synonymMarkAct, gp_synonymListAct, gp_synonymEmbellishAct,
          gp_antonymMarkAct, gp_antonymListAct, gp_atomTemplateEmbellishAct,
          gp_blackWhiteListSpellingCheckAct, gp_whiteListSpellingCheckAct,
          gp_blackListSpellingCheckAct, gp_adjectiveWordMarkAct, gp_sensitiveWordMarkAct,
          gp_toPlainTextAct}) {
        // The shared actions may be null, and those are left out.
        if (action)
            menu->addAction(action);
    }
    menu->addSeparator();
    for (QAction *action :
         {gp_textToTemplateAct, gp_newTemplateParagraphFromSelectionAct,
          gp_newTemplateChildParagraphFromSelectionAct, gp_newTemplateContentFromSelectionAct,
          gp_searchAtomTemplateTOCAct, gp_addTemplateMarkerAct}) {
        if (action)
            menu->addAction(action);
    }

    const int position = cursorForPosition(e->pos()).position();
    // The lazy match keeps "[a] x [b]" as two names, and since the dot does not match a line
    // break, a name must close on its own line.
    static const QRegularExpression citation(QStringLiteral("\\[.*?\\]"));
    auto matches = citation.globalMatch(document()->toPlainText());
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        // Matches come in text order, so the first one starting at or after the pointer ends the
        // search. For "a [bb] c" the match spans 2 to 6 and positions 3 to 5 count as inside.
        if (match.capturedStart() >= position)
            break;
        if (match.capturedEnd() <= position)
            continue;
        QString name = match.captured();
        name.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
        // The name becomes a path: only a name of the atom charset is offered.
        if (GenerationEngine::isValidAtomName(name) && gp_openAtomTemplateUnderCursorAct) {
            if (gp_openDatabaseTemplateUnderCursorAct)
                gp_openDatabaseTemplateUnderCursorAct->setText(tr("打开数据库模板: ") + name);
            gp_openAtomTemplateUnderCursorAct->setText(tr("打开原子模板: ") + name);
            menu->addAction(gp_openAtomTemplateUnderCursorAct);
        }
        break;
    }

    enableDisableMenuItems();
    menu->exec(e->globalPos());
    // The caller owns the standard menu; the shared actions were only added to it and outlive it.
    delete menu;
}
