#ifndef TESSARINE_TEMPLATELISTTAB_H
#define TESSARINE_TEMPLATELISTTAB_H

#include "preferences/preferencespage.h"

class QComboBox;
class QTableWidget;
class QVBoxLayout;

// A page that edits one list of the user's own templates (title and file name
// inside Templates/), stored as a settings array.
class TemplateListTab : public PreferencesPage
{
    Q_OBJECT

public:
    TemplateListTab(const QString &arrayKey, const QString &errorText, QWidget *parent);

    void readSettings() override;
    // Every row is checked first: a faulty one is named in a message box and
    // nothing of the list is written.
    QStringList writeSettings() override;

    const QString arrayKey;

protected:
    QVBoxLayout *pageLayout;
    QTableWidget *tableWidget;

private:
    QStringList cellTexts() const;

    const QString errorText;
    QStringList loadedCells;
};

// "梗概"
class SkeletonTab : public TemplateListTab
{
    Q_OBJECT

public:
    explicit SkeletonTab(QWidget *parent = nullptr);
};

// "章节"
class ChapterTab : public TemplateListTab
{
    Q_OBJECT

public:
    explicit ChapterTab(QWidget *parent = nullptr);
};

// "语段", with the tool-button style of the two generator tool bars, which
// follows the choice at once.
class AutoGenTab : public TemplateListTab
{
    Q_OBJECT

public:
    explicit AutoGenTab(QWidget *parent = nullptr);

    void readSettings() override;

protected:
    QVector<Value> values() const override;

private:
    QComboBox *styleComboBox;
};

#endif
