/*
 * Splits a text into rows at the separator characters the user picks and hands the rows to
 * template pages. A change of the text or of a split option runs splitText(), which gets its
 * pattern from getRegExpString(), cuts the text and refills the result list. That list is the only
 * store of the outcome: pieces() reads it back when OK is pressed. OK then gives all rows to the
 * current page, or walks through them, opening a template at each bracketed name and giving it the
 * rows that follow. The main window does the actual insertion.
 */
#include "templates/texttotemplatedialog.h"
#include "ui_texttotemplatedialog.h"

#include "app/codes.h"
#include "app/globals.h"
#include "app/mainwindow.h"
#include "templates/templatedialog.h"

#include <QBrush>
#include <QDir>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QtDebug>

namespace {

// Characters with a meaning inside a character class.
const QString CLASS_SPECIALS = QStringLiteral("[]\\^-");

// Ties a checkbox to the two forms of its mark. The member pointer lets one static table serve any
// dialog instance, since it is applied to that instance's ui. The full-width form takes several
// bytes in UTF-8, hence a string there and a single char for the half-width form.
struct Punctuation {
    QCheckBox *Ui::TextToTemplateDialog::*option;
    const char *fullWidth;
    char halfWidth;
};

const Punctuation punctuations[] = {
    {&Ui::TextToTemplateDialog::periodCheckBox, "。", '.'},
    {&Ui::TextToTemplateDialog::semicolonCheckBox, "；", ';'},
    {&Ui::TextToTemplateDialog::commaCheckBox, "，", ','},
    {&Ui::TextToTemplateDialog::exclamationMarkCheckBox, "！", '!'},
    {&Ui::TextToTemplateDialog::questionMarkCheckBox, "？", '?'},
};

} // namespace

TextToTemplateDialog::TextToTemplateDialog(QWidget *parent) : QDialog(parent), ui(new Ui::TextToTemplateDialog)
{
    qDebug() << "TextToTemplateDialog::TextToTemplateDialog(QWidget*)";
    // Also connects the slots named on_object_signal, so renaming a widget or a slot breaks that
    // link without a compile error in the slot.
    ui->setupUi(this);
    setObjectName(QStringLiteral("TextToTemplateDialog"));
    resize(640, 507);
}

TextToTemplateDialog::~TextToTemplateDialog()
{
    delete ui;
}

void TextToTemplateDialog::setText(const QString &text)
{
    // Replacing the text fires textChanged, whose slot rebuilds the result list.
    ui->textPlainTextEdit->setPlainText(text);
}

// Order and duplicates do not matter here, because the string becomes a character class. A
// punctuation mark counts only if its own box and at least one width box are ticked: the period
// with both widths gives "。.", with neither it gives nothing. Line break, tab and space ignore the
// width boxes.
QString TextToTemplateDialog::separatorCharacters() const
{
    QString characters;
    for (const Punctuation &p : punctuations) {
        if (!(ui->*p.option)->isChecked())
            continue;
        if (ui->fullWidthCheckBox->isChecked())
            characters += QString::fromUtf8(p.fullWidth);
        if (ui->halfWidthCheckBox->isChecked())
            characters += QLatin1Char(p.halfWidth);
    }
    if (ui->newLineCheckBox->isChecked())
        characters += QLatin1Char('\n');
    if (ui->tabCheckBox->isChecked())
        characters += QLatin1Char('\t');
    if (ui->spaceCheckBox->isChecked())
        characters += QLatin1Char(' ');
    // Each typed character separates on its own: "ab" splits at a and at b, not at the sequence.
    for (QLineEdit *other : {ui->other1LineEdit, ui->other2LineEdit, ui->other3LineEdit, ui->other4LineEdit})
        characters += other->text();
    return characters;
}

// Escaping keeps typed characters literal: an unescaped "-" in "a-c" would form a range and also
// split at b, while "[a\-c]" matches just the three typed characters.
QString TextToTemplateDialog::getRegExpString() const
{
    const QString characters = separatorCharacters();
    if (characters.isEmpty())
        return QString();
    QString pattern = QStringLiteral("[");
    for (const QChar c : characters) {
        if (CLASS_SPECIALS.contains(c))
            pattern += QLatin1Char('\\');
        pattern += c;
    }
    return pattern + QLatin1Char(']');
}

bool TextToTemplateDialog::isCitation(const QString &piece)
{
    return piece.size() >= 3 && piece.startsWith(QLatin1Char('[')) && piece.endsWith(QLatin1Char(']'));
}

void TextToTemplateDialog::splitText()
{
    const QString text = ui->textPlainTextEdit->toPlainText();
    const QString pattern = getRegExpString();
    const bool skipEmpty = ui->skipEmptyPartsCheckBox->isChecked();
    const bool keepSeparator = ui->includeSeparatorCheckBox->isChecked();
    QStringList rows;
    // Called with each piece and the separator that ends it. With separators kept, "a。。b" gives
    // "a。", an empty row and "b"; skipping empty parts leaves "a。" and "b". A citation stays bare
    // because a mark after its "]" would keep the OK handler from recognising it.
    auto add = [&rows, skipEmpty, keepSeparator](const QString &piece, const QString &separator) {
        if (piece.isEmpty()) {
            if (!skipEmpty)
                rows << QString();
            return;
        }
        // A piece keeps the punctuation that ends it; white space and citations keep nothing.
        if (keepSeparator && !separator.isEmpty() && !separator.at(0).isSpace() && !isCitation(piece))
            rows << piece + separator;
        else
            rows << piece;
    };
    if (pattern.isEmpty()) {
        // Nothing to split at: the whole text is one piece.
        add(text, QString());
    } else {
        const QRegularExpression separators(pattern, ui->caseInsensitiveCheckBox->isChecked()
                                                         ? QRegularExpression::CaseInsensitiveOption
                                                         : QRegularExpression::NoPatternOption);
        int from = 0;
        QRegularExpressionMatchIterator it = separators.globalMatch(text);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            add(text.mid(from, match.capturedStart() - from), match.captured());
            from = match.capturedEnd();
        }
        // The rest after the last separator; a text that ends with a separator leaves an empty
        // piece here, under the same skip rule.
        add(text.mid(from), QString());
    }

    ui->resultListWidget->clear();
    for (const QString &row : qAsConst(rows)) {
        // The list passed as parent owns the item, and clear() deletes it on the next split.
        auto *item = new QListWidgetItem(row, ui->resultListWidget);
        if (isCitation(row))
            item->setForeground(QBrush(Qt::red));
    }
}

QStringList TextToTemplateDialog::pieces() const
{
    QStringList texts;
    for (int i = 0; i < ui->resultListWidget->count(); ++i)
        texts << ui->resultListWidget->item(i)->text();
    return texts;
}

void TextToTemplateDialog::on_okPushButton_clicked()
{
    qDebug() << "void TextToTemplateDialog::on_okPushButton_clicked()";
    MainWindow *window = gp_mainWindow;
    if (!window)
        return;
    const QStringList rows = pieces();
    // A block goes to its page while that page is current; a page without a current entry takes nothing.
    auto addTo = [window](TemplateDialog *page, const QStringList &block) {
        // The insertion call names no page, so the block's page must still be the current one.
        // That comparison also comes before page is dereferenced.
        if (page && !block.isEmpty() && page == window->currentTemplatePage()
            && page->getParagraphList()->currentItem())
            window->newTemplateContentFromStringList(block);
    };

    if (ui->currentTemplateRadioButton->isChecked()) {
        TemplateDialog *target = window->currentTemplatePage();
        if (!target) {
            QMessageBox::warning(this, tr("错误"), tr("请手动选择要加入的模板， 然后重试！"), QMessageBox::Ok);
            return;
        }
        // Asked before anything is added; a refusal leaves the dialog open with its rows.
        if (!rows.isEmpty() && target->refuseChange())
            return;
        addTo(target, rows);
        accept();
        return;
    }

    // Each citation opens its atom template, which takes the rows up to the next one.
    TemplateDialog *target = nullptr;
    bool named = false;
    int dropped = 0;
    QStringList block;
    // For the rows x, [A], 1, 2, [B], 3 the row x is counted as dropped, 1 and 2 go to A, and 3
    // goes to B.
    for (const QString &row : rows) {
        if (row.startsWith(QLatin1Char('[')) && row.endsWith(QLatin1Char(']')) && row.size() >= 2) {
            // The finished block must go out before openTemplate() can make another page current,
            // or addTo() would discard it.
            addTo(target, block);
            block.clear();
            named = true;
            // Reset first, so that after a failed open the next rows cannot land in the previous
            // template.
            target = nullptr;
            QString name = row;
            name.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
            const QString file = QStringLiteral("Templates/Atom/") + name + QStringLiteral(".tsm");
            if (window->openTemplate(file, QString(), -1, true, TEMPLATE_TYPE_TSM_FILE, false) == ERROR_CODE_SUCCESS) {
                // Only the atom's own page: a cancelled question leaves another page current.
                TemplateDialog *page = window->currentTemplatePage();
                if (page && page->fileName.compare(QDir(file).absolutePath(), Qt::CaseInsensitive) == 0)
                    target = page;
            }
            continue;
        }
        if (!named)
            ++dropped;
        else
            block << row;
    }
    // The last block has no citation after it to send it off.
    addTo(target, block);
    if (dropped > 0)
        QMessageBox::information(this, tr("提示"),
                                 tr("第一个模板名称之前的 %1 个条目没有加入任何模板。").arg(dropped), QMessageBox::Ok);
    accept();
}

void TextToTemplateDialog::on_cancelPushButton_clicked()
{
    reject();
}

void TextToTemplateDialog::on_periodCheckBox_stateChanged(int) { splitText(); }
void TextToTemplateDialog::on_semicolonCheckBox_stateChanged(int) { splitText(); }
void TextToTemplateDialog::on_commaCheckBox_stateChanged(int) { splitText(); }
void TextToTemplateDialog::on_exclamationMarkCheckBox_stateChanged(int) { splitText(); }
void TextToTemplateDialog::on_questionMarkCheckBox_stateChanged(int) { splitText(); }
void TextToTemplateDialog::on_newLineCheckBox_stateChanged(int) { splitText(); }
void TextToTemplateDialog::on_tabCheckBox_stateChanged(int) { splitText(); }
void TextToTemplateDialog::on_spaceCheckBox_stateChanged(int) { splitText(); }
void TextToTemplateDialog::on_other1LineEdit_textChanged(const QString &) { splitText(); }
void TextToTemplateDialog::on_other2LineEdit_textChanged(const QString &) { splitText(); }
void TextToTemplateDialog::on_other3LineEdit_textChanged(const QString &) { splitText(); }
void TextToTemplateDialog::on_other4LineEdit_textChanged(const QString &) { splitText(); }
void TextToTemplateDialog::on_fullWidthCheckBox_stateChanged(int) { splitText(); }
void TextToTemplateDialog::on_halfWidthCheckBox_stateChanged(int) { splitText(); }
void TextToTemplateDialog::on_includeSeparatorCheckBox_stateChanged(int) { splitText(); }
void TextToTemplateDialog::on_textPlainTextEdit_textChanged() { splitText(); }
void TextToTemplateDialog::on_skipEmptyPartsCheckBox_stateChanged(int) { splitText(); }
void TextToTemplateDialog::on_caseInsensitiveCheckBox_stateChanged(int) { splitText(); }
