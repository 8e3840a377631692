#ifndef TESSARINE_ATOMCATALOGUE_H
#define TESSARINE_ATOMCATALOGUE_H

#include <QString>

// The atom-template catalogue, relative to the program's folder, and the file
// name that marks its page.
inline const QString ATOM_CATALOGUE = QStringLiteral("./Templates/Atom/原子模板库.tsm");
inline const QString ATOM_CATALOGUE_ENDING = QStringLiteral("原子模板库.tsm");

#endif
