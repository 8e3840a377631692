#ifndef TESSARINE_WEBPAGES_H
#define TESSARINE_WEBPAGES_H

#include <QtPlugin>

#include <functional>

class QIcon;
class QObject;
class QString;
class QUrl;
class QWidget;

// What the main window hears from a web page, called in the context's thread
// for as long as the context lives.
struct WebPageHooks
{
    std::function<void(const QIcon &)> iconChanged;
    std::function<void(const QString &)> titleChanged;
    std::function<void()> loadStarted;
    std::function<void(int)> loadProgress;
    std::function<void(bool)> loadFinished;
};

// Web pages made by the web engine. The engine lives in a module of its own
// beside the executable, so the program starts without loading it.
class WebPages
{
public:
    virtual ~WebPages() = default;
    virtual QWidget *createPage(QWidget *parent, QObject *context, const WebPageHooks &hooks) = 0;
    // Whether the widget is a page made here.
    virtual bool isPage(const QWidget *widget) const = 0;
    virtual void load(QWidget *page, const QUrl &address) = 0;
    virtual QUrl address(const QWidget *page) const = 0;
    virtual void back(QWidget *page) = 0;
    virtual void forward(QWidget *page) = 0;
    virtual void stop(QWidget *page) = 0;
    virtual void reload(QWidget *page) = 0;
};

#define WebPages_iid "org.orvane.Tessarine.WebPages/1.0"
Q_DECLARE_INTERFACE(WebPages, WebPages_iid)

#endif
