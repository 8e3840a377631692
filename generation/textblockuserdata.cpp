/*
 * Creates the source records of generated paragraphs and the block data that holds them.
 */
#include "generation/textblockuserdata.h"

TemplateReferencePointer newTemplateReference(const QString &fileName, const QList<int> &indexPath)
{
    TemplateReferencePointer reference(new TemplateReference);
    reference->templateType = TEMPLATE_TYPE_TSM_FILE;
    reference->fileName = fileName;
    reference->indexPath = indexPath;
    return reference;
}

// Copies the shared pointers, not the records, so a change to a record shows in every paragraph
// holding it.
TextBlockUserData::TextBlockUserData(const TemplateReferenceList &references)
    : templateReferenceList(references)
{
}

// Releases this holder's share of the records only.
TextBlockUserData::~TextBlockUserData() = default;
