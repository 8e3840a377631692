#include "generation/atomreference.h"

const QRegularExpression &atomReferencePattern()
{
    static const QRegularExpression pattern(QStringLiteral("\\[[A-Za-z0-9|\\x{4e00}-\\x{9fa5}]+\\]"));
    return pattern;
}

bool isAtomTemplateName(const QString &name)
{
    static const QRegularExpression whole(QStringLiteral("\\A[A-Za-z0-9|\\x{4e00}-\\x{9fa5}]+\\z"));
    return whole.match(name).hasMatch();
}

QString atomTemplateFile(const QString &reference)
{
    QString name = reference;
    name.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    return QStringLiteral("Templates/Atom/") + name + QStringLiteral(".tsm");
}
