#ifndef TESSARINE_TEXTBLOCKUSERDATA_H
#define TESSARINE_TEXTBLOCKUSERDATA_H

#include "app/codes.h"

#include <QList>
#include <QPersistentModelIndex>
#include <QSharedPointer>
#include <QString>
#include <QTextBlockUserData>

// One template source of a generated paragraph.
struct TemplateReference
{
    int templateType = TEMPLATE_TYPE_TSM_FILE;
    QString fileName;
    // Invalid when written by generation; persistent so that a stored index
    // never outlives its model's rows.
    QPersistentModelIndex modelIndex;
    // Entry index in document order, then the index of the picked child.
    QList<int> indexPath;
};

// Records are shared by every paragraph cut from one template line and by the
// paragraphs its atom references produced; the last holder frees them.
typedef QSharedPointer<TemplateReference> TemplateReferencePointer;
typedef QList<TemplateReferencePointer> TemplateReferenceList;

// A record as generation writes it: kind 1, no model index.
TemplateReferencePointer newTemplateReference(const QString &fileName, const QList<int> &indexPath);

// Attached to each paragraph that generation inserts: its sources, outermost
// template first, one more record for each atom level.
class TextBlockUserData : public QTextBlockUserData
{
public:
    TextBlockUserData() = default;
    explicit TextBlockUserData(const TemplateReferenceList &references);
    ~TextBlockUserData() override;

    TemplateReferenceList templateReferenceList;
};

#endif
