/*
 * Hosts the preferences pages in tabs and runs load, apply and cancel over them in tab order. Each
 * step casts the tab's widget to PreferencesPage and skips one that is of another type. An apply
 * gathers the keys the pages wrote into lastAppliedKeys and then emits Apply, whose receiver reads
 * that list back through appliedKeys. Pages are created with the dialog and live as long as it
 * does.
 */
#include "preferences/preferencesdialog.h"

#include "app/globals.h"
#include "app/mainwindow.h"
#include "preferences/editortab.h"
#include "preferences/embellishtab.h"
#include "preferences/generaltab.h"
#include "preferences/logtab.h"
#include "preferences/savetab.h"
#include "preferences/searchtab.h"
#include "preferences/shortcutsconfigform.h"
#include "preferences/templatelisttab.h"
#include "preferences/updatetab.h"

#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtDebug>

PreferencesDialog::PreferencesDialog(QWidget *parent) : QDialog(parent)
{
    qDebug() << "PreferencesDialog::PreferencesDialog(QWidget*)";
    generalTab = new GeneralTab(this);
    editorTab = new EditorTab(this);
    shortcutsConfigForm = new ShortcutsConfigForm(this);
    saveTab = new SaveTab(this);
    searchTab = new SearchTab(this);
    logTab = new LogTab(this);
    updateTab = new UpdateTab(this);
    skeletonTab = new SkeletonTab(this);
    chapterTab = new ChapterTab(this);
    autoGenTab = new AutoGenTab(this);
    embellishTab = new EmbellishTab(this);

    // The tab order also sets the order of loading and writing, and it gives the index sent with
    // Apply. It differs from the creation order above: the shortcuts form is created third but
    // sits at index 4.
    tabWidget = new QTabWidget(this);
    tabWidget->addTab(generalTab, tr("通用"));
    tabWidget->addTab(editorTab, tr("编辑"));
    tabWidget->addTab(saveTab, tr("保存"));
    tabWidget->addTab(searchTab, tr("搜索"));
    tabWidget->addTab(shortcutsConfigForm, tr("快捷键"));
    shortcutsConfigForm->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    tabWidget->addTab(skeletonTab, tr("梗概"));
    tabWidget->addTab(chapterTab, tr("章节"));
    tabWidget->addTab(autoGenTab, tr("语段"));
    tabWidget->addTab(embellishTab, tr("润色"));
    tabWidget->addTab(logTab, tr("日志"));
    tabWidget->addTab(updateTab, tr("更新"));

    applyPushButton = new QPushButton(tr("应用"), this);
    okPushButton = new QPushButton(tr("确定"), this);
    okPushButton->setAutoDefault(true);
    // Enter triggers this button unless another auto-default button has the focus.
    okPushButton->setDefault(true);
    cancelPushButton = new QPushButton(tr("取消"), this);
    connect(applyPushButton, &QPushButton::clicked, this, &PreferencesDialog::apply);
    connect(okPushButton, &QPushButton::clicked, this, &PreferencesDialog::ok);
    connect(cancelPushButton, &QPushButton::clicked, this, &PreferencesDialog::cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabWidget);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(applyPushButton);
    buttons->addWidget(okPushButton);
    buttons->addWidget(cancelPushButton);
    layout->addLayout(buttons);

    setWindowTitle(tr("首选项"));
    resize(width() + 500, height());
}

void PreferencesDialog::readSettings()
{
    qDebug() << "void PreferencesDialog::readSettings()";
    for (int i = 0; i < tabWidget->count(); ++i) {
        if (auto *page = qobject_cast<PreferencesPage *>(tabWidget->widget(i)))
            page->readSettings();
    }
}

void PreferencesDialog::apply()
{
    qDebug() << "void PreferencesDialog::apply()";
    // Starts empty, so the list describes this apply alone; keys kept from an earlier one would
    // make the main window redo their updates.
    lastAppliedKeys.clear();
    bool restart = false;
    for (int i = 0; i < tabWidget->count(); ++i) {
        auto *page = qobject_cast<PreferencesPage *>(tabWidget->widget(i));
        if (!page)
            continue;
        const QStringList written = page->writeSettings();
        const QStringList restartKeys = page->restartKeys();
        // Only keys really written count. Changing LogLevel, for example, puts it in written,
        // finds it among the restart keys of LogTab and brings up the notice once, however many
        // such keys there are.
        for (const QString &key : written)
            restart = restart || restartKeys.contains(key);
        lastAppliedKeys << written;
    }
    qDebug() << "appliedKeys =" << lastAppliedKeys;

    // The list must be complete by now, since the main window's slot runs inside this call and
    // reads it.
    emit Apply(static_cast<uint>(tabWidget->currentIndex()));

    // Shown after the signal, so the changes that take effect at once are already visible while
    // the message box waits.
    if (restart)
        QMessageBox::information(this, tr("提示!"), tr("部分偏好设置修改后, 需要重启程序才能生效!"), QMessageBox::Ok);

    if (gp_mainWindow)
        gp_mainWindow->setActionsShortcuts();
}

void PreferencesDialog::ok()
{
    qDebug() << "void PreferencesDialog::ok()";
    // Stores before closing. accept does not pass through reject, so the pages' cancelled is not
    // called on this path.
    apply();
    accept();
}

void PreferencesDialog::cancel()
{
    qDebug() << "void PreferencesDialog::cancel()";
    // Goes through the override below, which Escape also reaches, so both ways of leaving notify
    // the pages.
    reject();
}

void PreferencesDialog::reject()
{
    qDebug() << "void PreferencesDialog::reject()";
    // Runs even when an apply came earlier in the same session, so a page's cancelled must not
    // undo what has been stored.
    for (int i = 0; i < tabWidget->count(); ++i) {
        if (auto *page = qobject_cast<PreferencesPage *>(tabWidget->widget(i)))
            page->cancelled();
    }
    QDialog::reject();
}

void PreferencesDialog::showEvent(QShowEvent *event)
{
    qDebug() << "void PreferencesDialog::showEvent(QShowEvent*)";
    // Once: at every showing the dialog would grow by the margin again. Wide
    // enough for all eleven tab titles, high enough for the template tables.
    if (!sized) {
        // The tab bar's size hint is the width its titles need. With a tab widget of 640 and a
        // hint of 900 the dialog becomes 1000 wide.
        const int width = qMax(tabWidget->width(), tabWidget->tabBar()->sizeHint().width());
        resize(width + 100, qMax(height(), 480));
        sized = true;
    }
    QDialog::showEvent(event);
}
