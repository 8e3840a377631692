#ifndef TESSARINE_STARTUP_H
#define TESSARINE_STARTUP_H

#include <QString>

#include <QTranslator>

class QSettings;

// "CustomLocale" when supported, else zh_TW for Hong Kong and Taiwan, zh_CN otherwise.
QString chooseLocale(const QString &customLocale, const QString &systemLocaleName);

// The program's catalogue and the toolkit's, one per module that has texts.
struct Translators
{
    QTranslator program;
    QTranslator toolkit[1];
};

// Registers the supported locales, chooses one from "CustomLocale" and the system's,
// and installs the program's catalogue from the program folder and the toolkit's
// from there or the toolkit's own folder.
QString installTranslators(Translators &translators, const QSettings &settings, const QString &programFolder);
void removeTranslators(Translators &translators);

// Point size of the application font: 9 for 0 or less.
int applicationFontPointSize(int stored);

// The whole run of the program, from start-up to exit.
int tessarineMain(int argc, char *argv[]);

#endif
