#include "app/mainwindow.h"

#include "app/codes.h"
#include "editor/mdiarea.h"
#include "editor/mdichild.h"
#include "online/website.h"

#include <QCursor>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollArea>
#include <QStatusBar>
#include <QUrl>
#include <QWebEngineHistory>
#include <QWebEngineView>
#include <QtDebug>

// The web page sub-window: opening a page, its status bar and navigation.

namespace {

const QString bookmarksKey = QStringLiteral("BrowserBookmarks");

QWebEngineView *pageView(QMdiSubWindow *window)
{
    if (!window || qobject_cast<MdiChild *>(window->widget()))
        return nullptr;
    auto *area = qobject_cast<QScrollArea *>(window->widget());
    return area ? qobject_cast<QWebEngineView *>(area->widget()) : nullptr;
}

// Addresses without an http or https scheme are taken as https.
QUrl pageAddress(const QString &text)
{
    const QString trimmed = text.trimmed();
    const QString scheme = QUrl(trimmed).scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return QUrl(trimmed);
    return QUrl(QStringLiteral("https://") + trimmed);
}

} // namespace

void MainWindow::urlActivated(const QString &text)
{
    qDebug() << "void MainWindow::urlActivated(const QString&)" << text;
    const QUrl address = pageAddress(text);
    if (QWebEngineView *view = pageView(mdiArea->currentSubWindow())) {
        view->load(address);
        return;
    }
    auto *view = new QWebEngineView(this);
    view->load(address);
    auto *area = new QScrollArea(this);
    area->setProperty("SubWindowType", SUB_WINDOW_TYPE_WEB_PAGE);
    area->setBackgroundRole(QPalette::Dark);
    area->setWidget(view);
    QMdiSubWindow *window = mdiArea->addSubWindow(area);
    window->setWindowIcon(QIcon(QStringLiteral(":/Images/Web_512x512.png")));

    const QPointer<QScrollArea> page(area);
    const auto pageWindow = [this, page]() -> QMdiSubWindow * {
        for (QMdiSubWindow *w : mdiArea->subWindowList()) {
            if (page && w->widget() == page)
                return w;
        }
        return nullptr;
    };
    connect(view, &QWebEngineView::iconChanged, this, [pageWindow](const QIcon &icon) {
        if (QMdiSubWindow *w = pageWindow())
            w->setWindowIcon(icon);
    });
    connect(view, &QWebEngineView::titleChanged, this, [pageWindow](const QString &title) {
        if (QMdiSubWindow *w = pageWindow())
            w->setWindowTitle(title);
    });
    connect(view, &QWebEngineView::loadStarted, this, [this]() {
        if (loadProgressLabel)
            loadProgressLabel->setText(tr("开始加载..."));
    });
    connect(view, &QWebEngineView::loadProgress, this, [this](int progress) {
        if (loadProgressLabel)
            loadProgressLabel->setText(tr("加载进度: %1").arg(progress));
    });
    connect(view, &QWebEngineView::loadFinished, this, [this](bool ok) {
        if (loadProgressLabel)
            loadProgressLabel->setText(ok ? tr("加载完成!") : tr("加载失败!"));
    });
    area->show();
    view->resize(mdiArea->size() - QSize(2, 2));
}

void MainWindow::createBrowserStatusBar()
{
    qDebug() << "void MainWindow::createBrowserStatusBar()";
    setStatusBar(nullptr);
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("BrowserStatusBar"));
    loadProgressLabel = new QLabel(tr("加载进度: -"), bar);
    bar->addPermanentWidget(loadProgressLabel, 0);
    if (settings.value(QStringLiteral("ShowDateInStatusBar")).toInt() == 2) {
        bar->addPermanentWidget(clockLabelFor(dateLabel, bar), 0);
        bar->addPermanentWidget(clockLabelFor(timeLabel, bar), 0);
    }
}

void MainWindow::prevUrl()
{
    qDebug() << "void MainWindow::prevUrl()";
    if (QWebEngineView *view = pageView(mdiArea->currentSubWindow()))
        view->back();
}

void MainWindow::nextUrl()
{
    qDebug() << "void MainWindow::nextUrl()";
    if (QWebEngineView *view = pageView(mdiArea->currentSubWindow()))
        view->forward();
}

void MainWindow::stopUrl()
{
    qDebug() << "void MainWindow::stopUrl()";
    if (QWebEngineView *view = pageView(mdiArea->currentSubWindow()))
        view->stop();
}

void MainWindow::reloadUrl()
{
    qDebug() << "void MainWindow::reloadUrl()";
    if (QWebEngineView *view = pageView(mdiArea->currentSubWindow()))
        view->reload();
}

void MainWindow::homePageUrl()
{
    qDebug() << "void MainWindow::homePageUrl()";
    urlActivated(WebSite::baseAddress());
}

void MainWindow::newBookmarkUrl()
{
    qDebug() << "void MainWindow::newBookmarkUrl()";
    QWebEngineView *view = pageView(mdiArea->currentSubWindow());
    if (!view || view->url().isEmpty())
        return;
    QStringList bookmarks = settings.value(bookmarksKey).toStringList();
    const QString address = view->url().toString();
    bookmarks.removeAll(address);
    bookmarks.prepend(address);
    settings.setValue(bookmarksKey, bookmarks);
    statusBar()->showMessage(tr("已加入书签: ") + address, 7000);
}

void MainWindow::bookmarkList()
{
    qDebug() << "void MainWindow::bookmarkList()";
    QMenu menu(this);
    const QStringList bookmarks = settings.value(bookmarksKey).toStringList();
    for (const QString &address : bookmarks)
        menu.addAction(address)->setData(address);
    if (bookmarks.isEmpty())
        menu.addAction(tr("没有书签"))->setEnabled(false);
    QAction *chosen = menu.exec(QCursor::pos());
    if (chosen && chosen->data().isValid())
        urlActivated(chosen->data().toString());
}
