#ifndef TESSARINE_WEBSITE_H
#define TESSARINE_WEBSITE_H

#include <QString>
#include <QUrl>

// The product web site. Its base address (scheme and host, no trailing slash)
// is the setting "WebSiteBaseAddress"; every page and file lies at a fixed
// path below it.
namespace WebSite {

QString defaultBaseAddress();
QString baseAddress();
// The base address followed by the path ("/..."), as one address.
QUrl url(const QString &path);
// True when the base address names this machine (a local server needs no network).
bool isLocalHost();

} // namespace WebSite

#endif
