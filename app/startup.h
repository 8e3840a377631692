#ifndef TESSARINE_STARTUP_H
#define TESSARINE_STARTUP_H

#include <QString>

class QSettings;
class QTranslator;

// "CustomLocale" when supported, else zh_TW for Hong Kong and Taiwan, zh_CN otherwise.
QString chooseLocale(const QString &customLocale, const QString &systemLocaleName);

// Registers the supported locales, chooses one from "CustomLocale" and the system's,
// and installs the program's and the toolkit's catalogues from the program folder.
QString installTranslators(QTranslator &program, QTranslator &toolkit, const QSettings &settings,
                           const QString &programFolder);

// Point size of the application font: 9 for 0 or less.
int applicationFontPointSize(int stored);

// The whole run of the program, from start-up to exit.
int tessarineMain(int argc, char *argv[]);

#endif
