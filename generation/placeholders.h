#ifndef TESSARINE_PLACEHOLDERS_H
#define TESSARINE_PLACEHOLDERS_H

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVector>
#include <functional>

class QComboBox;
class QWidget;

// Which form fills a template's markers.
enum class PlaceholderTable {
    Novel,          // AutoGenInputDialog
    Advertisement,  // AutoGenInputDialog4Advertisement
    Advertorial     // AutoGenInputDialog4AdvertisementSoft
};

// One marker and the combo box (by object name) whose text replaces it.
struct PlaceholderRow
{
    QString marker;
    QString field;
    bool linked;    // becomes a link to the address when one is given
    bool address;   // its text is the address of the links
};

// True for exactly the seven advertisement templates (case counts).
bool isAdvertisementTemplate(const QString &templateFile);

PlaceholderTable placeholderTableFor(const QString &templateFile);

const QVector<PlaceholderRow> &placeholderRows(PlaceholderTable table);

// Replaces, piece by piece and row by row, every marker of the table whose
// field is filled. Field texts are plain text and go in HTML-escaped; linked
// rows become anchors to the address when the address field is filled.
void substitutePlaceholders(QList<QString> &pieces, PlaceholderTable table,
                            const std::function<QString(const QString &field)> &fieldText);

// A form's combo boxes by object name (the first of each name), found once;
// their texts are read at each use.
class PlaceholderFields
{
public:
    explicit PlaceholderFields(const QWidget *form);
    // False once the form is gone.
    bool serves(const QWidget *form) const { return m_form && m_form == form; }
    QString text(const QString &field) const;

private:
    QPointer<const QWidget> m_form;
    QHash<QString, QPointer<const QComboBox>> m_fields;
};

// The same with the texts of the form's combo boxes.
void substitutePlaceholders(QList<QString> &pieces, PlaceholderTable table, const QWidget *form);
void substitutePlaceholders(QList<QString> &pieces, PlaceholderTable table, const PlaceholderFields &fields);

#endif
