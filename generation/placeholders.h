#ifndef TESSARINE_PLACEHOLDERS_H
#define TESSARINE_PLACEHOLDERS_H

#include <QList>
#include <QString>
#include <QVector>
#include <functional>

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

// The same with the texts of the form's combo boxes.
void substitutePlaceholders(QList<QString> &pieces, PlaceholderTable table, const QWidget *form);

#endif
