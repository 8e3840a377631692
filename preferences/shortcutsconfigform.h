#ifndef TESSARINE_SHORTCUTSCONFIGFORM_H
#define TESSARINE_SHORTCUTSCONFIGFORM_H

#include "preferences/preferencespage.h"

#include <QKeySequence>
#include <QVector>

class ShortCutRecordLineEdit;

namespace Ui {
class ShortcutsConfigForm;
}

// The page "快捷键": one row per configurable shortcut with its description,
// current key, default and settings key, grouped; the recorder sets the
// current key of the selected row. A row back at its default removes its key
// from the store, so the default follows the platform.
class ShortcutsConfigForm : public PreferencesPage
{
    Q_OBJECT

public:
    explicit ShortcutsConfigForm(QWidget *parent = nullptr);
    ~ShortcutsConfigForm() override;

    void readSettings() override;
    void appendShortcuts(int row, const QString &description, const QString &defaultText, const QString &key);

    Ui::ShortcutsConfigForm *ui;
    ShortCutRecordLineEdit *recorder;

public slots:
    void on_shortcutsTableWidget_cellClicked(int row, int column);
    void onCurrentShortcutLineEditTextChanged(const QString &text);
    void on_recordPushButton_clicked();
    void on_retorePushButton_clicked();
    void on_restoreAllPushButton_clicked();

protected:
    QVector<Value> values() const override;
    void store(QSettings &settings, const QString &key, const QVariant &value) const override;

private:
    // Puts text into the row's current-key cell unless it does not read or
    // clashes with another action's key; then says why in the warning label.
    bool setCurrentText(int row, const QString &text);
    // The action whose keys clash with sequence, other than the row's own.
    QString clashingAction(int row, const QKeySequence &sequence) const;
    void showWarning(const QString &text);
    QString cell(int row, int column) const;
};

#endif
