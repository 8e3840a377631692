/*
 * Builds small template files for the tests: the nested lists become XML bytes, which are then
 * written to a path whose folders are made on demand.
 */
#ifndef TESSARINE_TESTS_TEMPLATEFIXTURE_H
#define TESSARINE_TESTS_TEMPLATEFIXTURE_H

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QtTest>

// A template with one top-level entry per list and one content per text.
inline QByteArray templateOf(const QList<QStringList> &entries)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<template title=\"t\">\n";
    for (const QStringList &contents : entries) {
        xml += "<entry title=\"e\">";
        // Escaping keeps a text with "<" or "&" from breaking the XML.
        for (const QString &text : contents)
            xml += "<content>" + text.toHtmlEscaped().toUtf8() + "</content>";
        xml += "</entry>\n";
    }
    return xml + "</template>\n";
}

inline void writeTemplate(const QString &path, const QList<QStringList> &entries)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // On failure QVERIFY returns from this helper only; the calling test is marked failed but runs
    // on.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(templateOf(entries));
}

#endif
