/*
 * Shows web pages in MDI sub-windows, driven through the WebPages object of a loadable module.
 * Every address goes through urlActivated, typed ones as well as the home page and chosen
 * bookmarks; it reuses the current window if that holds a page and otherwise builds a new one. The
 * page reports back through hooks that set the window's icon and title and the progress label. The
 * navigation slots find their page with pageView and do nothing when the current window holds
 * none.
 */
#include "app/mainwindow.h"

#include "app/codes.h"
#include "app/iconfiles.h"
#include "editor/mdiarea.h"
#include "editor/mdichild.h"
#include "online/webpagemodule.h"
#include "online/webpages.h"
#include "online/website.h"

#include <QCursor>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QScrollArea>
#include <QStatusBar>
#include <QUrl>
#include <QtDebug>

// The web page sub-window: opening a page, its status bar and navigation.

namespace {

const QString bookmarksKey = QStringLiteral("BrowserBookmarks");

// The web page shown in the sub-window, or null; no page exists before the module is loaded.
QWidget *pageView(QMdiSubWindow *window)
{
    WebPages *pages = WebPageModule::loadedPages();
    if (!pages || !window || qobject_cast<MdiChild *>(window->widget()))
        return nullptr;
    // The page sits inside a scroll area. Having one proves nothing about its content, so the
    // module is asked whether the inner widget is a page.
    auto *area = qobject_cast<QScrollArea *>(window->widget());
    return area && pages->isPage(area->widget()) ? area->widget() : nullptr;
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
    WebPages *pages = WebPageModule::pages();
    if (!pages) {
        QMessageBox::critical(this, tr("打开网页"), tr("无法加载网页组件: ") + WebPageModule::filePath());
        return;
    }
    if (QWidget *view = pageView(mdiArea->currentSubWindow())) {
        pages->load(view, address);
        return;
    }
    auto *area = new QScrollArea(this);
    area->setProperty("SubWindowType", SUB_WINDOW_TYPE_WEB_PAGE);
    area->setBackgroundRole(QPalette::Dark);
    // Turns null when the scroll area is destroyed, so a hook called after the window was closed
    // finds no window instead of using a dead pointer.
    const QPointer<QScrollArea> page(area);
    // Searches on each call, because the sub-window does not exist yet when the hooks are built:
    // addSubWindow comes further down. Until then the icon and title hooks do nothing.
    const auto pageWindow = [this, page]() -> QMdiSubWindow * {
        for (QMdiSubWindow *w : mdiArea->subWindowList()) {
            if (page && w->widget() == page)
                return w;
        }
        return nullptr;
    };
    WebPageHooks hooks;
    hooks.iconChanged = [pageWindow](const QIcon &icon) {
        if (QMdiSubWindow *w = pageWindow())
            w->setWindowIcon(icon);
    };
    hooks.titleChanged = [pageWindow](const QString &title) {
        if (QMdiSubWindow *w = pageWindow())
            w->setWindowTitle(title);
    };
    // The three load hooks write to one label, so with several pages open it shows whichever
    // reported last. The label is made by createBrowserStatusBar and is tested before each use.
    hooks.loadStarted = [this]() {
        if (loadProgressLabel)
            loadProgressLabel->setText(tr("开始加载..."));
    };
    hooks.loadProgress = [this](int progress) {
        if (loadProgressLabel)
            loadProgressLabel->setText(tr("加载进度: %1").arg(progress));
    };
    hooks.loadFinished = [this](bool ok) {
        if (loadProgressLabel)
            loadProgressLabel->setText(ok ? tr("加载完成!") : tr("加载失败!"));
    };
    // The hooks go in at creation, ahead of load, so that the start of the first load can already
    // be reported.
    QWidget *view = pages->createPage(this, this, hooks);
    pages->load(view, address);
    // The scroll area takes ownership of the view here, and the sub-window takes the scroll area
    // below; closing order follows from that.
    area->setWidget(view);
    QMdiSubWindow *window = mdiArea->addSubWindow(area);
    // Stands until the page reports an icon of its own.
    window->setWindowIcon(IconFiles::icon(QStringLiteral(":/Images/Web_512x512.png")));
    area->show();
    // A scroll area does not resize its widget unless told to, so the view gets its size here:
    // that of the MDI area less 2 pixels each way.
    view->resize(mdiArea->size() - QSize(2, 2));
}

void MainWindow::createBrowserStatusBar()
{
    qDebug() << "void MainWindow::createBrowserStatusBar()";
    // Discards the old bar with the labels in it; the statusBar() call that follows then creates
    // an empty one.
    setStatusBar(nullptr);
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("BrowserStatusBar"));
    loadProgressLabel = new QLabel(tr("加载进度: -"), bar);
    bar->addPermanentWidget(loadProgressLabel, 0);
    // A missing setting reads as 0, so the clock labels appear only when 2 is stored.
    if (settings.value(QStringLiteral("ShowDateInStatusBar")).toInt() == 2) {
        bar->addPermanentWidget(clockLabelFor(dateLabel, bar), 0);
        bar->addPermanentWidget(clockLabelFor(timeLabel, bar), 0);
    }
}

// A page from pageView implies that the module is loaded, so loadedPages() needs no null test here
// or in the slots below.
void MainWindow::prevUrl()
{
    qDebug() << "void MainWindow::prevUrl()";
    if (QWidget *view = pageView(mdiArea->currentSubWindow()))
        WebPageModule::loadedPages()->back(view);
}

void MainWindow::nextUrl()
{
    qDebug() << "void MainWindow::nextUrl()";
    if (QWidget *view = pageView(mdiArea->currentSubWindow()))
        WebPageModule::loadedPages()->forward(view);
}

void MainWindow::stopUrl()
{
    qDebug() << "void MainWindow::stopUrl()";
    if (QWidget *view = pageView(mdiArea->currentSubWindow()))
        WebPageModule::loadedPages()->stop(view);
}

void MainWindow::reloadUrl()
{
    qDebug() << "void MainWindow::reloadUrl()";
    if (QWidget *view = pageView(mdiArea->currentSubWindow()))
        WebPageModule::loadedPages()->reload(view);
}

void MainWindow::homePageUrl()
{
    qDebug() << "void MainWindow::homePageUrl()";
    urlActivated(WebSite::baseAddress());
}

void MainWindow::newBookmarkUrl()
{
    qDebug() << "void MainWindow::newBookmarkUrl()";
    QWidget *view = pageView(mdiArea->currentSubWindow());
    const QUrl url = view ? WebPageModule::loadedPages()->address(view) : QUrl();
    // Covers both a window without a page and a page without an address.
    if (url.isEmpty())
        return;
    QStringList bookmarks = settings.value(bookmarksKey).toStringList();
    const QString address = url.toString();
    // Removing before prepending keeps each address once and the newest first: adding c to a, b, c
    // gives c, a, b.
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
    // The result is null when the menu is closed without a choice. The "no bookmarks" entry
    // carries no data, so it can never be opened as an address.
    if (chosen && chosen->data().isValid())
        urlActivated(chosen->data().toString());
}
