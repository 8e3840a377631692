#ifndef TESSARINE_PREFERENCESDIALOG_H
#define TESSARINE_PREFERENCESDIALOG_H

#include <QDialog>
#include <QStringList>

class AutoGenTab;
class ChapterTab;
class EditorTab;
class EmbellishTab;
class GeneralTab;
class LogTab;
class PreferencesPage;
class SaveTab;
class SearchTab;
class ShortcutsConfigForm;
class SkeletonTab;
class UpdateTab;
class QPushButton;
class QTabWidget;

// The dialog "首选项": eleven pages and the apply cycle. Each opening loads
// the pages from the settings store (readSettings); an apply writes what the
// user changed, page by page in tab order.
class PreferencesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PreferencesDialog(QWidget *parent = nullptr);

    void readSettings();
    // The keys the last apply wrote.
    const QStringList &appliedKeys() const { return lastAppliedKeys; }

    GeneralTab *generalTab;
    EditorTab *editorTab;
    ShortcutsConfigForm *shortcutsConfigForm;
    SaveTab *saveTab;
    SearchTab *searchTab;
    SkeletonTab *skeletonTab;
    ChapterTab *chapterTab;
    AutoGenTab *autoGenTab;
    EmbellishTab *embellishTab;
    LogTab *logTab;
    UpdateTab *updateTab;

    QTabWidget *tabWidget;
    QPushButton *applyPushButton;
    QPushButton *okPushButton;
    QPushButton *cancelPushButton;

signals:
    void Apply(const uint index);

public slots:
    void apply();
    void ok();
    void cancel();
    // Closing without applying: the pages undo their previews.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QStringList lastAppliedKeys;
    bool sized = false;
};

#endif
