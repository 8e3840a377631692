#ifndef TESSARINE_TEXTTOTEMPLATEDIALOG_H
#define TESSARINE_TEXTTOTEMPLATEDIALOG_H

#include <QDialog>
#include <QString>
#include <QStringList>

namespace Ui {
class TextToTemplateDialog;
}

// Cuts a text at the separators the user ticks and adds the pieces as contents
// of the current template page, or of the atom templates the text names.
class TextToTemplateDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TextToTemplateDialog(QWidget *parent = nullptr);
    ~TextToTemplateDialog() override;

    void setText(const QString &text);
    // One character class of the chosen separators, each standing for itself;
    // empty when none is chosen.
    QString getRegExpString() const;
    // The pieces as the result list shows them, in text order.
    QStringList pieces() const;
    void splitText();

    // A piece that names an atom template: "[" name "]".
    static bool isCitation(const QString &piece);

public slots:
    void on_okPushButton_clicked();
    void on_cancelPushButton_clicked();
    void on_periodCheckBox_stateChanged(int);
    void on_semicolonCheckBox_stateChanged(int);
    void on_commaCheckBox_stateChanged(int);
    void on_exclamationMarkCheckBox_stateChanged(int);
    void on_questionMarkCheckBox_stateChanged(int);
    void on_newLineCheckBox_stateChanged(int);
    void on_tabCheckBox_stateChanged(int);
    void on_spaceCheckBox_stateChanged(int);
    void on_other1LineEdit_textChanged(const QString &);
    void on_other2LineEdit_textChanged(const QString &);
    void on_other3LineEdit_textChanged(const QString &);
    void on_other4LineEdit_textChanged(const QString &);
    void on_fullWidthCheckBox_stateChanged(int);
    void on_halfWidthCheckBox_stateChanged(int);
    void on_includeSeparatorCheckBox_stateChanged(int);
    void on_textPlainTextEdit_textChanged();
    void on_skipEmptyPartsCheckBox_stateChanged(int);
    void on_caseInsensitiveCheckBox_stateChanged(int);

private:
    QString separatorCharacters() const;

    Ui::TextToTemplateDialog *ui;
};

#endif
