/*
 * Builds random names by joining one random child of each template entry, and maps generator codes
 * to template files and window titles. For each part randomNames draws a child, lets
 * expandNameAtoms replace the atom references in it, and then keeps, replaces or drops the result
 * according to the part's mode and the generator code. Atom files are read only through the
 * caller's readAtom, and its failure is passed straight up as false.
 */
#include "generation/namebuilder.h"

#include "generation/atomreference.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QDomElement>
#include <QDomNodeList>
#include <QRandomGenerator>
#include <QVector>
#include <QtDebug>
#include <cstdlib>

namespace {

// Far beyond any real name; an atom that keeps naming itself stops here.
constexpr int MaxAtomExpansions = 256;

struct NameTemplate
{
    // The key that both lookup functions below search for; a new generator needs one row in the
    // table.
    int code;
    const char *templateName;
    // Source text that is only marked for translation. It is translated when it is looked up, so
    // the context there has to match the one in the table.
    const char *title;
};

const NameTemplate nameTemplates[] = {
    {NAME_CODE_MALE, "男名", QT_TRANSLATE_NOOP("NameBuilder", "批量起男名")},
    {NAME_CODE_FEMALE, "女名", QT_TRANSLATE_NOOP("NameBuilder", "批量起女名")},
    {NAME_CODE_APPELLATION, "称谓", QT_TRANSLATE_NOOP("NameBuilder", "自动生成称谓")},
    {NAME_CODE_PLACE, "地名", QT_TRANSLATE_NOOP("NameBuilder", "批量起地名")},
    {NAME_CODE_INSTITUTION, "机构", QT_TRANSLATE_NOOP("NameBuilder", "自动生成机构名称")},
    {NAME_CODE_MEDIA, "媒体名称", QT_TRANSLATE_NOOP("NameBuilder", "自动生成媒体名称")},
    {NAME_CODE_ALIEN, "外星", QT_TRANSLATE_NOOP("NameBuilder", "自动生成外星名称")},
};

// A child that is not an element gives an empty string.
QString childText(const QDomNode &child)
{
    return child.toElement().text();
}

// Counts code points, not UTF-16 units: a rare character stored as a surrogate pair counts as 1,
// where size() would give 2.
int characterCount(const QString &text)
{
    return text.toUcs4().size();
}

} // namespace

QString nameTemplateFile(int code)
{
    for (const NameTemplate &entry : nameTemplates) {
        if (entry.code == code)
            return QStringLiteral("Templates/") + QString::fromUtf8(entry.templateName) + QStringLiteral(".tsm");
    }
    return QString();
}

QString nameDialogTitle(int code)
{
    for (const NameTemplate &entry : nameTemplates) {
        if (entry.code == code)
            return QCoreApplication::translate("NameBuilder", entry.title);
    }
    return QString();
}

// Works in place and searches from the start again after each reference, so references inside a
// pick are expanded too. After false the text may be partly expanded.
bool expandNameAtoms(QString *text, const AtomPickReader &readAtom)
{
    const QRegularExpression &reference = atomReferencePattern();
    int expansions = 0;
    for (QRegularExpressionMatch match = reference.match(*text); match.hasMatch(); match = reference.match(*text)) {
        const QString ref = match.captured(0);
        const QString atomFile = atomTemplateFile(ref);
        // The atom is read again for each occurrence, so the same reference used twice can give
        // two different picks.
        for (int at = text->indexOf(ref); at >= 0; at = text->indexOf(ref)) {
            // Counts over all references of this call: 256 replacements are allowed, and the 257th
            // fails before its atom is read.
            if (++expansions > MaxAtomExpansions) {
                qCritical() << "Atom template expansion does not end:" << atomFile;
                return false;
            }
            QStringList picks;
            if (!readAtom(atomFile, &picks))
                return false;
            // An atom without contents leaves nothing in place of the reference.
            text->replace(at, ref.size(), picks.isEmpty() ? QString() : picks.first());
        }
    }
    return true;
}

bool randomNames(const QDomDocument &document, const AtomPickReader &readAtom,
                 const QString &str1, int mode1, const QString &str2, int mode2,
                 const QString &str3, int mode3, int count, int type, QList<QString> *names,
                 const QString &str4, int mode4, const QString &str5, int mode5)
{
    const int modes[5] = {mode1, mode2, mode3, mode4, mode5};
    const QString texts[5] = {str1, str2, str3, str4, str5};
    const bool personal = type == NAME_CODE_MALE || type == NAME_CODE_FEMALE;
    const QDomNodeList entries = document.elementsByTagName(QStringLiteral("entry"));

    for (int i = 0; i < count; ++i) {
        QString name;
        for (int p = 0; p < entries.count(); ++p) {
            // Modes exist for the first five parts only; further entries are random.
            const int mode = p < 5 ? modes[p] : NAME_PART_RANDOM;
            const QDomNodeList children = entries.at(p).childNodes();
            const int n = children.count();

            // An entry without children gives an empty part.
            QString part;
            // The draws use std::rand, so the sequence depends on the program's seed. -1 stands
            // for an entry without children and also guards the modulo.
            const int first = n > 0 ? std::rand() % n : -1;
            if (first >= 0) {
                part = childText(children.at(first));
                if (!expandNameAtoms(&part, readAtom))
                    return false;
            }

            // For alien names the third to fifth parts each drop out half of the time unless they
            // are fixed. The first two are not dropped here.
            if (type == NAME_CODE_ALIEN && p >= 2 && p <= 4 && mode != NAME_PART_FIXED
                && QRandomGenerator::global()->bounded(2) == 1)
                part.clear();

            // Comes after the draw, so an atom that cannot be read ends the call even when the
            // part is fixed.
            if (p < 5 && mode == NAME_PART_FIXED)
                part = texts[p];

            if (personal) {
                if (p == 1 && modes[1] == NAME_PART_ONE_CHAR)
                    continue;
                // Random length gives shorter names first: with count 5, count / 2 is 2, so names
                // 0 and 1 lack this part and names 2 to 4 have it.
                if (p == 1 && modes[1] == NAME_PART_RANDOM && i < count / 2)
                    continue;
                if (p == 0 && (mode == NAME_PART_ONE_CHAR || mode == NAME_PART_TWO_CHAR)) {
                    const int wanted = mode == NAME_PART_ONE_CHAR ? 1 : 2;
                    // Measured after expansion, since a reference and its pick differ in length.
                    if (first >= 0 && characterCount(part) != wanted) {
                        // Draw again among the children not tried yet, so the
                        // search ends; no fitting surname gives an empty one.
                        QVector<int> untried;
                        for (int c = 0; c < n; ++c) {
                            if (c != first)
                                untried.append(c);
                        }
                        part.clear();
                        while (!untried.isEmpty()) {
                            // Taking the index out means no child is tried twice. With 4 children
                            // and first 2, the list starts as 0, 1, 3, so at most three more draws
                            // follow.
                            const int c = untried.takeAt(std::rand() % untried.size());
                            QString candidate = childText(children.at(c));
                            if (!expandNameAtoms(&candidate, readAtom))
                                return false;
                            if (characterCount(candidate) == wanted) {
                                part = candidate;
                                break;
                            }
                        }
                    }
                }
                // A fixed second part stands for the whole given name, so the third must not be
                // added to it.
                if (p == 2 && modes[1] == NAME_PART_FIXED)
                    continue;
            }
            name += part;
        }
        names->append(name);
    }
    return true;
}
