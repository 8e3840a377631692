#ifndef TESSARINE_ATOMREFERENCE_H
#define TESSARINE_ATOMREFERENCE_H

#include <QRegularExpression>
#include <QString>

// "[" + name + "]" where the name is ASCII letters, digits, "|" and the
// ideographs U+4E00 to U+9FA5.
const QRegularExpression &atomReferencePattern();

// The first reference at or after from, as the pattern finds it, without a
// pattern: its start, or -1; *length gets its length, brackets included.
int findAtomReference(const QString &text, int from, int *length);

// True when the name (without brackets) may stand in a reference, so that it
// can never leave the atom folder as a path.
bool isAtomTemplateName(const QString &name);

// "Templates/Atom/" + the reference's name + ".tsm"; the brackets are dropped.
QString atomTemplateFile(const QString &reference);

#endif
