/*
 * Builds the site's addresses from one configurable base and tells whether that base is local.
 */
#include "online/website.h"

#include <QHostAddress>
#include <QSettings>

namespace WebSite {

QString defaultBaseAddress()
{
    return QStringLiteral("https://www.tessarine.com");
}

QString baseAddress()
{
    QString base = QSettings().value(QStringLiteral("WebSiteBaseAddress"), defaultBaseAddress()).toString().trimmed();
    // Paths bring their own slash, so "host//" is cut to "host"; a blank or all-slash setting
    // falls back to the default.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base.isEmpty() ? defaultBaseAddress() : base;
}

QUrl url(const QString &path)
{
    return QUrl(QStringLiteral("%1%2").arg(baseAddress(), path));
}

bool isLocalHost()
{
    const QString host = QUrl(baseAddress()).host();
    return host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback();
}

} // namespace WebSite
