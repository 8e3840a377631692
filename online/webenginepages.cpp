// The web page module: pages are QWebEngineView widgets.
#include "online/webpages.h"

#include <QIcon>
#include <QObject>
#include <QUrl>
#include <QWebEngineSettings>
#include <QWebEngineView>

// The root object of the plugin. Q_INTERFACES is what lets the loader's qobject_cast to WebPages
// succeed on it.
class WebEnginePages : public QObject, public WebPages
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID WebPages_iid)
    Q_INTERFACES(WebPages)

public:
    WebEnginePages()
    {
        // Reaching the default settings is already a first use of the web engine, so the shared
        // context has to be created before this object is.
        QWebEngineSettings::defaultSettings()->setAttribute(QWebEngineSettings::PluginsEnabled, true);
    }

    QWidget *createPage(QWidget *parent, QObject *context, const WebPageHooks &hooks) override
    {
        auto *view = new QWebEngineView(parent);
        // An unset hook stays unconnected, since calling an empty std::function throws. Using
        // context as the receiver ends each connection when either it or the view is destroyed.
        if (hooks.iconChanged)
            connect(view, &QWebEngineView::iconChanged, context, hooks.iconChanged);
        if (hooks.titleChanged)
            connect(view, &QWebEngineView::titleChanged, context, hooks.titleChanged);
        if (hooks.loadStarted)
            connect(view, &QWebEngineView::loadStarted, context, hooks.loadStarted);
        if (hooks.loadProgress)
            connect(view, &QWebEngineView::loadProgress, context, hooks.loadProgress);
        if (hooks.loadFinished)
            connect(view, &QWebEngineView::loadFinished, context, hooks.loadFinished);
        return view;
    }
    bool isPage(const QWidget *widget) const override { return qobject_cast<const QWebEngineView *>(widget); }
    void load(QWidget *page, const QUrl &address) override { view(page)->load(address); }
    QUrl address(const QWidget *page) const override { return view(page)->url(); }
    void back(QWidget *page) override { view(page)->back(); }
    void forward(QWidget *page) override { view(page)->forward(); }
    void stop(QWidget *page) override { view(page)->stop(); }
    void reload(QWidget *page) override { view(page)->reload(); }

private:
    // Unchecked casts: a widget for which isPage() is false must not get here.
    static QWebEngineView *view(QWidget *page) { return static_cast<QWebEngineView *>(page); }
    static const QWebEngineView *view(const QWidget *page) { return static_cast<const QWebEngineView *>(page); }
};

#include "webenginepages.moc"
