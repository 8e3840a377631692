/*
 * Lookup helpers that turn an action text or a form kind into the object a MainWindow holds, and
 * read a stored history back from QSettings. They keep no state and own nothing they return, so a
 * pointer is good only while the window keeps its object.
 */
#ifndef TESSARINE_TESTS_GENERATORFORMS_H
#define TESSARINE_TESTS_GENERATORFORMS_H

#include "app/mainwindow.h"
#include "generation/autogeninputdialog.h"
#include "generation/autogeninputdialog4advertisement.h"
#include "generation/autogeninputdialog4advertisementsoft.h"
#include "generation/autogennamedialog.h"
#include "generation/poemconfigdialog.h"

#include <QAction>
#include <QSettings>
#include <QStringList>
#include <QString>

// The one catalogue action with this text, or null.
inline QAction *catalogueAction(const MainWindow &window, const QString &text)
{
    QList<QAction *> found;
    for (QAction *candidate : window.catalogueActions())
        if (candidate->text() == text)
            found << candidate;
    // Two actions with the same text give null just as no match does, so a test cannot trigger the
    // wrong one of a pair.
    return found.size() == 1 ? found.first() : nullptr;
}

// A generator form by kind: "novel", "advertisement", "advertorial", "poem", "name".
inline QWidget *generatorForm(const MainWindow &window, const QString &kind)
{
    if (kind == QLatin1String("novel"))
        return window.autoGenInputDialog;
    if (kind == QLatin1String("advertisement"))
        return window.autoGenInputDialog4Advertisement;
    if (kind == QLatin1String("advertorial"))
        return window.autoGenInputDialog4AdvertisementSoft;
    if (kind == QLatin1String("poem"))
        return window.poemConfigDialog;
    if (kind == QLatin1String("name"))
        return window.autoGenNameDialog;
    // An unknown kind ends here as null, so a mistyped kind looks like a form that does not exist.
    return nullptr;
}

// The entries of an input history as the settings hold them.
inline QStringList storedHistory(const QString &key)
{
    QSettings settings;
    QStringList entries;
    const int size = settings.beginReadArray(key);
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        // An element without a "Key" value still adds an empty string, which keeps the list as
        // long as the stored size.
        entries << settings.value(QStringLiteral("Key")).toString();
    }
    settings.endArray();
    return entries;
}

#endif
