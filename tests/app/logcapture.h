/*
 * Swaps in a message handler for an object's lifetime and collects the text of each Qt message in
 * one static list that the static queries read. Messages are not passed on to the earlier handler,
 * which the destructor puts back.
 */
#ifndef TESSARINE_TESTS_LOGCAPTURE_H
#define TESSARINE_TESTS_LOGCAPTURE_H

#include <QStringList>
#include <QtGlobal>

// Records every message of the process while it lives.
class LogCapture
{
public:
    LogCapture() { previous = qInstallMessageHandler(&LogCapture::record); lines().clear(); }
    ~LogCapture() { qInstallMessageHandler(previous); }

    static QStringList &lines()
    {
        static QStringList all;
        return all;
    }
    static bool contains(const QString &text)
    {
        for (const QString &line : lines())
            if (line.contains(text))
                return true;
        return false;
    }
    // The lines that begin with one of the prefixes, in order.
    static QStringList starting(const QStringList &prefixes)
    {
        QStringList found;
        for (const QString &line : lines())
            for (const QString &prefix : prefixes)
                if (line.startsWith(prefix)) {
                    found << line;
                    // Stops at the first match, so a line that fits two prefixes is listed once.
                    break;
                }
        return found;
    }

private:
    static void record(QtMsgType, const QMessageLogContext &, const QString &message) { lines() << message; }
    QtMessageHandler previous;
};

#endif
