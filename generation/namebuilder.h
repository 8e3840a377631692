#ifndef TESSARINE_NAMEBUILDER_H
#define TESSARINE_NAMEBUILDER_H

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QDomDocument;

// How one part of a generated name is made.
enum NamePartMode : int {
    NAME_PART_RANDOM = 0,
    NAME_PART_ONE_CHAR = 1,
    NAME_PART_TWO_CHAR = 2,
    NAME_PART_FIXED = 3
};

// Generator codes of the name generators.
enum : int {
    NAME_CODE_MALE = 58,
    NAME_CODE_FEMALE = 59,
    NAME_CODE_APPELLATION = 60,
    NAME_CODE_PLACE = 61,
    NAME_CODE_INSTITUTION = 62,
    NAME_CODE_MEDIA = 63,
    NAME_CODE_ALIEN = 64
};

// The template of a name generator ("Templates/男名.tsm"), empty for other codes.
QString nameTemplateFile(int code);

// The window title of the name form for a code, empty for other codes.
QString nameDialogTitle(int code);

// Reads the atom template file and makes one random pick per entry that has
// children, in entry order. False when the file cannot be read.
typedef std::function<bool(const QString &atomFile, QStringList *picks)> AtomPickReader;

// Expands every atom reference in text by the first pick of its atom template.
// False when an atom cannot be read or the expansion does not end.
bool expandNameAtoms(QString *text, const AtomPickReader &readAtom);

// Appends count names made from the entries of a name template to names: one
// random child of each entry per part, shaped by the parts' modes and texts.
// False at once when an atom template cannot be read; the names made before
// stay in the list.
bool randomNames(const QDomDocument &document, const AtomPickReader &readAtom,
                 const QString &str1, int mode1, const QString &str2, int mode2,
                 const QString &str3, int mode3, int count, int type, QList<QString> *names,
                 const QString &str4, int mode4, const QString &str5, int mode5);

#endif
