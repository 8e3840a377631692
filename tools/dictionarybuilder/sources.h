#pragma once

#include <QDir>
#include <QStringList>
#include <algorithm>

// A dictionary's source in folder and the definition files written beside
// it: "<name>.tsv", then "释义/<prefix>-*.tsv" in the order of their names.
inline QStringList dictionarySourceFiles(const QString &folder, const QString &name, const QString &prefix)
{
    QStringList files = QDir(folder + QStringLiteral("/释义"))
                            .entryList({prefix + QStringLiteral("-*.tsv")}, QDir::Files);
    std::sort(files.begin(), files.end());
    for (QString &file : files)
        file.prepend(QStringLiteral("释义/"));
    files.prepend(name + QStringLiteral(".tsv"));
    return files;
}
