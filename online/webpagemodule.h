#ifndef TESSARINE_WEBPAGEMODULE_H
#define TESSARINE_WEBPAGEMODULE_H

#include <QString>

class WebPages;

// The web page module, loaded on first use from the program's folder.
namespace WebPageModule {

// The module's pages, loading it first; null when it cannot be loaded.
WebPages *pages();
// The module's pages when already loaded, else null (no load).
WebPages *loadedPages();
// The module file looked for.
QString filePath();
// The folder searched instead of the executable's (empty: the executable's).
void setFolder(const QString &folder);

} // namespace WebPageModule

#endif
