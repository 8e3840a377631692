/*
 * Describes the main window's commands in static tables and turns them into QAction objects when
 * createActions runs. The ActionTables functions return rows that hold texts, icons, slots and the
 * place where the finished action pointer is to be stored. createActions walks the single
 * commands, the generators and the themes, builds and connects an action for each accepted row and
 * appends it to catalogue; numbered families such as the zoom steps come from small name arrays
 * instead. Later steps use pointers that the table loops have filled, so those loops must run
 * first. The slots at the end serve developer-only test commands, several of which raise a fatal
 * signal or abort.
 */
#include "app/actiontables.h"

#include "app/globals.h"
#include "app/mainwindow.h"
#include "app/startupicons.h"
#include "editor/mdiarea.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QFileSelector>
#include <QIcon>
#include <QMessageBox>
#include <QShortcut>
#include <QtDebug>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace ActionTables {

// Each row gives, in order, a MainWindow member or a global pointer to fill, the text, the status
// tip, the icon, the slot, the flags and the receiver. Exactly one of the first two columns is set
// in each row. Null text, tip, icon or slot means that createActions leaves that property out: the
// two "UnderCursor" rows have a tip but no text, and findNextAct has no slot. To add a command,
// add a row here and declare the pointer it fills.
const QVector<Single> &singles()
{
    // Built on the first call and kept for the life of the program. The rows store pointers to
    // members and addresses of globals, not the actions themselves, so the table can exist before
    // any action does. QT_TRANSLATE_NOOP leaves the literal as it is and only marks it for
    // translation; the lookup happens through tr() in createActions. The context "MainWindow" must
    // match the class whose tr() is called, or the translation is not found.
    static const QVector<Single> rows = {
        {nullptr, &gp_synonymMarkAct, QT_TRANSLATE_NOOP("MainWindow", "近义词标记"), nullptr, nullptr, SLOT(synonymMark()), 0, Window},
        {nullptr, &gp_expandMarkAct, QT_TRANSLATE_NOOP("MainWindow", "扩写标记"), nullptr, nullptr, SLOT(expandMark()), 0, Window},
        {nullptr, &gp_antonymMarkAct, QT_TRANSLATE_NOOP("MainWindow", "反义词标记"), nullptr, nullptr, SLOT(antonymMark()), 0, Window},
        {nullptr, &gp_synonymListAct, QT_TRANSLATE_NOOP("MainWindow", "近义词列表"), nullptr, nullptr, SLOT(newWordList()), 0, Window},
        {nullptr, &gp_antonymListAct, QT_TRANSLATE_NOOP("MainWindow", "反义词列表"), nullptr, nullptr, SLOT(newWordList()), 0, Window},
        {nullptr, &gp_synonymEmbellishAct, QT_TRANSLATE_NOOP("MainWindow", "近义词润色"), nullptr, nullptr, SLOT(synonymEmbellish()), 0, Window},
        {nullptr, &gp_atomTemplateEmbellishAct, QT_TRANSLATE_NOOP("MainWindow", "原子模板润色"), nullptr, nullptr, SLOT(atomTemplateEmbellish()), AtomEmbellishOnly, Window},
        {nullptr, &gp_autoSpellingCorrectionAct, QT_TRANSLATE_NOOP("MainWindow", "一键校对"), nullptr, nullptr, SLOT(autoSpellingCorrection()), 0, Window},
        {nullptr, &gp_adjectiveWordMarkAct, QT_TRANSLATE_NOOP("MainWindow", "形容词与成语标记"), nullptr, nullptr, SLOT(adjectiveWordMark()), 0, Window},
        {nullptr, &gp_sensitiveWordMarkAct, QT_TRANSLATE_NOOP("MainWindow", "敏感词标记"), nullptr, nullptr, SLOT(sensitiveWordMark()), 0, Window},
        {nullptr, &gp_toPlainTextAct, QT_TRANSLATE_NOOP("MainWindow", "去除格式"), nullptr, nullptr, SLOT(toPlainText()), 0, Window},
        {nullptr, &gp_openDatabaseTemplateUnderCursorAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "打开光标所在数据库模板"), nullptr, SLOT(openDatabaseTemplateUnderCursor()), 0, Window},
        {nullptr, &gp_openAtomTemplateUnderCursorAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "打开光标所在模板"), nullptr, SLOT(openAtomTemplateUnderCursor()), 0, Window},
        {nullptr, &gp_textToTemplateAct, QT_TRANSLATE_NOOP("MainWindow", "文本分拆为模板条目"), QT_TRANSLATE_NOOP("MainWindow", "将文本分拆为模板条目"), nullptr, SLOT(textToTemplate()), 0, Window},
        {nullptr, &gp_newTemplateParagraphFromSelectionAct, QT_TRANSLATE_NOOP("MainWindow", "加入为大纲条目"), QT_TRANSLATE_NOOP("MainWindow", "将所选内容加入为大纲项目"), nullptr, SLOT(newTemplateParagraphFromSelection()), 0, Window},
        {nullptr, &gp_newTemplateChildParagraphFromSelectionAct, QT_TRANSLATE_NOOP("MainWindow", "加入为大纲子条目"), QT_TRANSLATE_NOOP("MainWindow", "将所选内容加入为大纲子条目"), nullptr, SLOT(newTemplateChildParagraphFromSelection()), 0, Window},
        {nullptr, &gp_newTemplateContentFromSelectionAct, QT_TRANSLATE_NOOP("MainWindow", "加入为内容条目"), QT_TRANSLATE_NOOP("MainWindow", "将所选内容加入为内容条目"), nullptr, SLOT(newTemplateContentFromSelection()), 0, Window},
        {nullptr, &gp_searchAtomTemplateTOCAct, QT_TRANSLATE_NOOP("MainWindow", "在原子模板库中搜索"), QT_TRANSLATE_NOOP("MainWindow", "在原子模板库中搜索所选内容"), nullptr, SLOT(searchAtomTemplateTOC()), 0, Window},
        {nullptr, &gp_addTemplateMarkerAct, QT_TRANSLATE_NOOP("MainWindow", "标识为模板"), QT_TRANSLATE_NOOP("MainWindow", "将所选内容标识为模板"), nullptr, SLOT(addTemplateMarker()), 0, Window},
        {&MainWindow::newAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "新建"), QT_TRANSLATE_NOOP("MainWindow", "新建文档"), ":/Images/New.png", SLOT(newFile()), 0, Window},
        {&MainWindow::openAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "打开"), QT_TRANSLATE_NOOP("MainWindow", "打开文档"), ":/Images/Open.png", SLOT(open()), 0, Window},
        {&MainWindow::openContainingDirectoryUsingSystemAppAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "系统默认程序打开所在目录"), QT_TRANSLATE_NOOP("MainWindow", "系统默认程序打开所在目录"), nullptr, SLOT(openContainingDirectoryUsingSystemApp()), 0, Window},
        {&MainWindow::templateReadOnlyAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "设为只读"), QT_TRANSLATE_NOOP("MainWindow", "当前模板设为只读."), nullptr, SLOT(setCurrentTemplateReadOnly()), Checkable, Window},
        {&MainWindow::openContainingDirectoryUsingSystemApp4TabWidgetAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "系统默认程序打开所在目录"), QT_TRANSLATE_NOOP("MainWindow", "系统默认程序打开所在目录"), nullptr, SLOT(openContainingDirectoryUsingSystemApp4TabWidget()), 0, Window},
        {&MainWindow::openContainingDirectoryUsingDirectoryDockAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "打开所在目录"), QT_TRANSLATE_NOOP("MainWindow", "打开所在目录"), nullptr, SLOT(openContainingDirectoryUsingDirectoryDock()), 0, Window},
        {&MainWindow::saveAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "保存"), QT_TRANSLATE_NOOP("MainWindow", "保存文档"), ":/Images/Save.png", SLOT(save()), 0, Window},
        {&MainWindow::saveAsAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "另存为"), QT_TRANSLATE_NOOP("MainWindow", "文档另存为"), nullptr, SLOT(saveAs()), 0, Window},
        {&MainWindow::saveAllAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "保存所有文件"), QT_TRANSLATE_NOOP("MainWindow", "保存所有文件"), nullptr, SLOT(saveAll()), 0, Window},
        {&MainWindow::skeletonAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "梗概"), QT_TRANSLATE_NOOP("MainWindow", "自动生成梗概"), nullptr, SLOT(skeleton()), 0, Window},
        {&MainWindow::chapterAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "开头"), QT_TRANSLATE_NOOP("MainWindow", "自动生成开头"), nullptr, SLOT(chapter()), 0, Window},
        {&MainWindow::accostAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "搭讪"), QT_TRANSLATE_NOOP("MainWindow", "自动生成搭讪"), nullptr, SLOT(accost()), 0, Window},
        {&MainWindow::conversationAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "对话"), QT_TRANSLATE_NOOP("MainWindow", "自动生成对话"), nullptr, SLOT(conversation()), 0, Window},
        {&MainWindow::lovingAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "相爱"), QT_TRANSLATE_NOOP("MainWindow", "自动生成相爱章节"), nullptr, SLOT(loving()), 0, Window},
        {&MainWindow::figureAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "人物"), QT_TRANSLATE_NOOP("MainWindow", "自动生成人物"), nullptr, SLOT(figure()), 0, Window},
        {&MainWindow::storyAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "故事"), QT_TRANSLATE_NOOP("MainWindow", "自动生成故事"), nullptr, SLOT(story()), 0, Window},
        {&MainWindow::warAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "战争"), QT_TRANSLATE_NOOP("MainWindow", "自动生成战争"), nullptr, SLOT(war()), 0, Window},
        {&MainWindow::loveLetterAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "情书"), QT_TRANSLATE_NOOP("MainWindow", "自动生成情书"), nullptr, SLOT(loveLetter()), 0, Window},
        {&MainWindow::poemAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "诗歌"), QT_TRANSLATE_NOOP("MainWindow", "自动生成诗歌"), nullptr, SLOT(poem()), 0, Window},
        {&MainWindow::characterDesignAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "人物设计"), QT_TRANSLATE_NOOP("MainWindow", "自动生成职场设计"), nullptr, SLOT(characterDesignDummy()), 0, Window},
        {&MainWindow::storyDesignAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "故事设计"), QT_TRANSLATE_NOOP("MainWindow", "自动生成故事设计"), nullptr, SLOT(storyDesignDummy()), 0, Window},
        {&MainWindow::advertisementAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "广告"), QT_TRANSLATE_NOOP("MainWindow", "自动生成广告"), nullptr, SLOT(advertisement()), 0, Window},
        {&MainWindow::advertorialAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "软文"), QT_TRANSLATE_NOOP("MainWindow", "自动生成软文"), nullptr, SLOT(advertisement()), 0, Window},
        {&MainWindow::clothingAdAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "服装"), QT_TRANSLATE_NOOP("MainWindow", "自动生成服装广告"), nullptr, SLOT(advertisement()), 0, Window},
        {&MainWindow::healthAdAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "保健"), QT_TRANSLATE_NOOP("MainWindow", "自动生成保健广告"), nullptr, SLOT(advertisement()), 0, Window},
        {&MainWindow::beautyAdAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "美容"), QT_TRANSLATE_NOOP("MainWindow", "自动生成美容广告"), nullptr, SLOT(advertisement()), 0, Window},
        {&MainWindow::travelAdAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "旅游"), QT_TRANSLATE_NOOP("MainWindow", "自动生成旅游广告"), nullptr, SLOT(advertisement()), 0, Window},
        {&MainWindow::restaurantAdAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "餐饮"), QT_TRANSLATE_NOOP("MainWindow", "自动生成餐饮广告"), nullptr, SLOT(advertisement()), 0, Window},
        {&MainWindow::foodAdAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "食品"), QT_TRANSLATE_NOOP("MainWindow", "自动生成食品广告"), nullptr, SLOT(advertisement()), 0, Window},
        {&MainWindow::openTemplateAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "打开模板"), QT_TRANSLATE_NOOP("MainWindow", "打开模板"), nullptr, SLOT(openTemplate()), 0, Window},
        {&MainWindow::openDatabaseTemplateAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "打开数据库模板"), QT_TRANSLATE_NOOP("MainWindow", "打开数据库模板"), nullptr, SLOT(openDatabaseTemplate()), 0, Window},
        {&MainWindow::newTemplateAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "新建模板"), QT_TRANSLATE_NOOP("MainWindow", "创建新的模板"), nullptr, SLOT(newTemplate()), 0, Window},
        {&MainWindow::utilitiesTemplateAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "常用工具"), QT_TRANSLATE_NOOP("MainWindow", "打开常用工具模板"), nullptr, SLOT(utilitiesTemplate()), 0, Window},
        {&MainWindow::openAtomTemplateTOCAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "原子模板库"), QT_TRANSLATE_NOOP("MainWindow", "打开原子模板库"), nullptr, SLOT(openAtomTemplateTOC()), 0, Window},
        {&MainWindow::saveTemplateAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "保存模板"), QT_TRANSLATE_NOOP("MainWindow", "保存模板"), nullptr, SLOT(saveTemplate()), 0, Window},
        {&MainWindow::saveTemplateAsAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "模板另存为"), QT_TRANSLATE_NOOP("MainWindow", "模板另存为新的名称"), nullptr, SLOT(saveTemplateAs()), 0, Window},
        {&MainWindow::printPreviewAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "打印预览"), QT_TRANSLATE_NOOP("MainWindow", "打印预览当前文档"), ":/Images/Print.png", SLOT(printPreview()), 0, Window},
        {&MainWindow::printAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "打印"), QT_TRANSLATE_NOOP("MainWindow", "打印当前文档"), ":/Images/Print.png", SLOT(print()), 0, Window},
        {&MainWindow::prevUrlAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "后退"), QT_TRANSLATE_NOOP("MainWindow", "打开上一页面"), ":/Images/GoPrev.png", SLOT(prevUrl()), 0, Window},
        {&MainWindow::nextUrlAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "前进"), QT_TRANSLATE_NOOP("MainWindow", "打开下一页面"), ":/Images/GoNext.png", SLOT(nextUrl()), 0, Window},
        {&MainWindow::stopUrlAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "停止"), QT_TRANSLATE_NOOP("MainWindow", "停止加载当前页面"), ":/Images/Stop.png", SLOT(stopUrl()), 0, Window},
        {&MainWindow::reloadUrlAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "重新加载"), QT_TRANSLATE_NOOP("MainWindow", "重新加载当前页面"), ":/Images/Reload.png", SLOT(reloadUrl()), 0, Window},
        {&MainWindow::homePageUrlAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "主页"), QT_TRANSLATE_NOOP("MainWindow", "打开主页"), ":/Images/GoHome.png", SLOT(homePageUrl()), 0, Window},
        {&MainWindow::newBookmarkUrlAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "加入书签"), QT_TRANSLATE_NOOP("MainWindow", "将当前页面加入书签"), ":/Images/BookmarkNew.png", SLOT(newBookmarkUrl()), 0, Window},
        {&MainWindow::bookmarkListAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "书签列表"), QT_TRANSLATE_NOOP("MainWindow", "打开书签列表"), ":/Images/Bookmark.png", SLOT(bookmarkList()), 0, Window},
        {&MainWindow::exportDocAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "导出到DOC文件"), QT_TRANSLATE_NOOP("MainWindow", "将当前文档导出为DOC文档"), "/ExportPdf.png", SLOT(filePrintDoc()), 0, Window},
        {&MainWindow::exportDocxAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "导出到DOCX文件"), QT_TRANSLATE_NOOP("MainWindow", "将当前文档导出为DOCX文档"), "/ExportPdf.png", SLOT(filePrintDocx()), 0, Window},
        {&MainWindow::exportPdfAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "导出到PDF文件"), QT_TRANSLATE_NOOP("MainWindow", "将当前文档导出为PDF文档"), "/ExportPdf.png", SLOT(filePrintPdf()), 0, Window},
        {&MainWindow::exportOdtAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "导出到ODT文件"), QT_TRANSLATE_NOOP("MainWindow", "将当前文档导出为ODT文档"), "/ExportOdt.png", SLOT(filePrintOdt()), 0, Window},
        {&MainWindow::exitAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "退出"), QT_TRANSLATE_NOOP("MainWindow", "退出本程序"), nullptr, SLOT(closeAllWindows()), 0, Application},
        {&MainWindow::filePropertyAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "文件属性"), QT_TRANSLATE_NOOP("MainWindow", "显示文件属性"), nullptr, SLOT(fileProperty()), 0, Window},
        {&MainWindow::undoAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "撤销"), QT_TRANSLATE_NOOP("MainWindow", "撤销当前文档编辑操作"), ":/Images/Undo.png", SLOT(undo()), 0, Window},
        {&MainWindow::redoAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "重做"), QT_TRANSLATE_NOOP("MainWindow", "重做当前文档编辑操作"), ":/Images/Redo.png", SLOT(redo()), 0, Window},
        {&MainWindow::cutAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "剪切"), QT_TRANSLATE_NOOP("MainWindow", "剪切当前选定内容到剪贴板"), ":/Images/Cut.png", SLOT(cut()), 0, Window},
        {&MainWindow::copyAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "复制"), QT_TRANSLATE_NOOP("MainWindow", "复制当前选定内容到剪贴板"), ":/Images/Copy.png", SLOT(copy()), 0, Window},
        {&MainWindow::pasteAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "粘贴"), QT_TRANSLATE_NOOP("MainWindow", "粘贴剪贴板内容"), ":/Images/Paste.png", SLOT(paste()), 0, Window},
        {&MainWindow::pasteAsPlainTextAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "粘贴 (纯文本内容)"), QT_TRANSLATE_NOOP("MainWindow", "粘贴剪贴板纯文本内容"), nullptr, SLOT(pasteAsPlainText()), 0, Window},
        {nullptr, &gp_pasteFromClipboardHistoryAct, QT_TRANSLATE_NOOP("MainWindow", "粘贴自剪贴板历史"), QT_TRANSLATE_NOOP("MainWindow", "选择剪贴板历史内容粘贴"), nullptr, SLOT(pasteFromClipboardHistory()), 0, Window},
        {&MainWindow::deleteAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "删除"), QT_TRANSLATE_NOOP("MainWindow", "删除选定内容"), nullptr, SLOT(deleteSelectedText()), 0, Window},
        {&MainWindow::selectAllAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "全选"), QT_TRANSLATE_NOOP("MainWindow", "全选当前文档内容"), nullptr, SLOT(selectAll()), 0, Window},
        {&MainWindow::readOnlyAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "设为只读"), QT_TRANSLATE_NOOP("MainWindow", "当前文档设为只读."), nullptr, SLOT(setTextEditReadOnly()), Checkable, Window},
        {&MainWindow::autoFormatAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "自动排版"), QT_TRANSLATE_NOOP("MainWindow", "当前文档自动排版，换行变成一行，空行变成换行."), nullptr, SLOT(autoFormat()), 0, Window},
        {&MainWindow::preferencesAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "首选项"), QT_TRANSLATE_NOOP("MainWindow", "配置首选项"), nullptr, SLOT(preferences()), 0, Window},
        {&MainWindow::closeAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "关闭"), QT_TRANSLATE_NOOP("MainWindow", "关闭当前活动窗口"), nullptr, SLOT(closeActiveSubWindow()), 0, DocumentArea},
        {&MainWindow::closeAllAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "关闭所有"), QT_TRANSLATE_NOOP("MainWindow", "关闭所有窗口"), nullptr, SLOT(closeAllSubWindows()), 0, DocumentArea},
        {&MainWindow::closeOthersAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "关闭其它窗口"), QT_TRANSLATE_NOOP("MainWindow", "关闭其它窗口"), nullptr, SLOT(closeMultiSubWindows()), 0, Window},
        {&MainWindow::closeRightAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "关闭右侧窗口"), QT_TRANSLATE_NOOP("MainWindow", "关闭右侧窗口"), nullptr, SLOT(closeMultiSubWindows()), 0, Window},
        {&MainWindow::closeTabAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "关闭"), QT_TRANSLATE_NOOP("MainWindow", "关闭当前分页"), nullptr, SLOT(closeMultiTabs()), 0, Window},
        {&MainWindow::closeAllTabsAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "关闭所有"), QT_TRANSLATE_NOOP("MainWindow", "关闭所有分页"), nullptr, SLOT(closeMultiTabs()), 0, Window},
        {&MainWindow::closeOtherTabsAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "关闭其它"), QT_TRANSLATE_NOOP("MainWindow", "关闭其它分页"), nullptr, SLOT(closeMultiTabs()), 0, Window},
        {&MainWindow::closeRightTabsAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "关闭右侧分页"), QT_TRANSLATE_NOOP("MainWindow", "关闭右侧分页"), nullptr, SLOT(closeMultiTabs()), 0, Window},
        {&MainWindow::tileAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "铺开"), QT_TRANSLATE_NOOP("MainWindow", "铺开所有文档窗口"), nullptr, SLOT(tileSubWindows()), 0, DocumentArea},
        {&MainWindow::cascadeAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "层叠"), QT_TRANSLATE_NOOP("MainWindow", "层叠所有窗口"), nullptr, SLOT(cascadeSubWindows()), 0, DocumentArea},
        {&MainWindow::nextAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "下一个"), QT_TRANSLATE_NOOP("MainWindow", "移动焦点到下一个窗口"), nullptr, SLOT(activateNextSubWindow()), 0, DocumentArea},
        {&MainWindow::previousAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "上一个"), QT_TRANSLATE_NOOP("MainWindow", "移动焦点到上一个窗口"), nullptr, SLOT(activatePreviousSubWindow()), 0, DocumentArea},
        {&MainWindow::findAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "查找"), QT_TRANSLATE_NOOP("MainWindow", "查找替换文本"), nullptr, SLOT(find()), 0, Window},
        {&MainWindow::findNextAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "查找下一个"), QT_TRANSLATE_NOOP("MainWindow", "查找下一个"), nullptr, nullptr, 0, Window},
        {&MainWindow::findPreviousAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "查找上一个"), QT_TRANSLATE_NOOP("MainWindow", "查找上一个"), nullptr, nullptr, 0, Window},
        {&MainWindow::replaceAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "替换"), QT_TRANSLATE_NOOP("MainWindow", "替换"), nullptr, SLOT(replace()), 0, Window},
        {&MainWindow::lineWrapAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "自动换行"), QT_TRANSLATE_NOOP("MainWindow", "切换换行模式"), nullptr, SLOT(lineWrap()), Checkable, Window},
        {&MainWindow::showStatusBarAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "显示状态栏"), QT_TRANSLATE_NOOP("MainWindow", "显示/隐藏状态栏"), nullptr, SLOT(showStatusBar()), Checkable, Window},
        {&MainWindow::highlightCurrentLineAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "高亮显示当前行"), QT_TRANSLATE_NOOP("MainWindow", "高亮显示当前行"), nullptr, SLOT(highlightCurrentLine()), Checkable, Window},
        {&MainWindow::highlightCurrentParagraphAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "高亮显示当前段落"), QT_TRANSLATE_NOOP("MainWindow", "高亮显示当前段落"), nullptr, SLOT(highlightCurrentParagraph()), Checkable, Window},
        {&MainWindow::fullScreenAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "全屏"), QT_TRANSLATE_NOOP("MainWindow", "全屏显示模式"), nullptr, SLOT(fullScreen()), 0, Window},
        {&MainWindow::gotoCharacterAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "到第...个字符"), QT_TRANSLATE_NOOP("MainWindow", "到第...个字符"), nullptr, SLOT(gotoCharacter()), 0, Window},
        {&MainWindow::gotoLineAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "到第...行"), QT_TRANSLATE_NOOP("MainWindow", "到指定行"), nullptr, SLOT(gotoLine()), 0, Window},
        {&MainWindow::autoGenAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "调试模板(从头开始)"), QT_TRANSLATE_NOOP("MainWindow", "从头开始自动生成文档框架"), nullptr, SLOT(autoGen()), 0, Window},
        {&MainWindow::autoGenFromCurrentItemAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "调试模板(从当前位置开始)"), QT_TRANSLATE_NOOP("MainWindow", "从当前位置开始自动生成文档框架"), nullptr, SLOT(autoGenFromCurrentItem()), 0, Window},
        {&MainWindow::autoGenAllAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "自动穷举"), QT_TRANSLATE_NOOP("MainWindow", "自动穷举"), nullptr, SLOT(autoGenAll()), 0, Window},
        {&MainWindow::wordEditAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "词语编辑"), QT_TRANSLATE_NOOP("MainWindow", "编辑词语"), nullptr, nullptr, 0, Window},
        {&MainWindow::grammarEditAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "语法/句法 编辑"), QT_TRANSLATE_NOOP("MainWindow", "语法/句法 编辑"), nullptr, nullptr, 0, Window},
        {&MainWindow::grammarCheckAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "语法检查"), QT_TRANSLATE_NOOP("MainWindow", "语法检查"), nullptr, nullptr, 0, Window},
        {nullptr, &gp_spellingMarkAct, QT_TRANSLATE_NOOP("MainWindow", "手工校对"), QT_TRANSLATE_NOOP("MainWindow", "手工校对"), nullptr, SLOT(spellingMark()), 0, Window},
        {&MainWindow::finishProofreadingAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "结束校对"), QT_TRANSLATE_NOOP("MainWindow", "结束校对"), nullptr, SLOT(toPlainText()), 0, Window},
        {nullptr, &gp_whiteListSpellingCheckAct, QT_TRANSLATE_NOOP("MainWindow", "白名单模式校对"), QT_TRANSLATE_NOOP("MainWindow", "通过白名单模式进行文本校对"), nullptr, SLOT(whiteListSpellingCheck()), 0, Window},
        {nullptr, &gp_blackListSpellingCheckAct, QT_TRANSLATE_NOOP("MainWindow", "黑名单模式校对"), QT_TRANSLATE_NOOP("MainWindow", "通过黑名单模式进行文本校对"), nullptr, SLOT(blackListSpellingCheck()), 0, Window},
        {nullptr, &gp_blackWhiteListSpellingCheckAct, QT_TRANSLATE_NOOP("MainWindow", "黑名单 + 白名单模式校对"), QT_TRANSLATE_NOOP("MainWindow", "通过黑名单 + 白名单模式进行文本校对"), nullptr, SLOT(blackWhiteListSpellingCheck()), 0, Window},
        {nullptr, &gp_userDefinedWordSpellingCheckAct, QT_TRANSLATE_NOOP("MainWindow", "自定义词校对"), QT_TRANSLATE_NOOP("MainWindow", "自定义词校对"), nullptr, SLOT(userDefinedWordSpellingCheck()), Checkable, Window},
        {&MainWindow::statisticsAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "统计信息"), QT_TRANSLATE_NOOP("MainWindow", "统计信息"), nullptr, SLOT(statistics()), 0, Window},
        {&MainWindow::divisionByZeroAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "除以零"), QT_TRANSLATE_NOOP("MainWindow", "除以零: 非0数字除以0"), nullptr, SLOT(divisionByZero()), DeveloperOnly, Window},
        {&MainWindow::segmentationFaultAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "段错误"), QT_TRANSLATE_NOOP("MainWindow", "段错误: 尝试修改只读内存"), nullptr, SLOT(segmentationFault()), DeveloperOnly, Window},
        {&MainWindow::stackOverflowAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "栈溢出"), QT_TRANSLATE_NOOP("MainWindow", "栈溢出: 递归无限调用"), nullptr, SLOT(stackOverflow()), DeveloperOnly, Window},
        {&MainWindow::bufferOverflowAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "缓冲区溢出"), QT_TRANSLATE_NOOP("MainWindow", "缓冲区溢出: 超过缓冲区能保存的最大数据量的数据"), nullptr, SLOT(bufferOverflow()), DeveloperOnly, Window},
        {&MainWindow::memoryLeakAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "内存泄漏"), QT_TRANSLATE_NOOP("MainWindow", "内存泄漏: 申请过多的内存(没有及时释放)"), nullptr, SLOT(memoryLeak()), DeveloperOnly, Window},
        {&MainWindow::abortAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "abort异常终止"), QT_TRANSLATE_NOOP("MainWindow", "abort异常终止: 调用abort函数, 使程序异常终止"), nullptr, SLOT(abortFunc()), DeveloperOnly, Window},
        {&MainWindow::assertFalseAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "assert断言为否"), QT_TRANSLATE_NOOP("MainWindow", "assert断言为否: 调用assert函数, 但是参数为否(false)"), nullptr, SLOT(assertFalse()), DeveloperOnly, Window},
        {&MainWindow::throwExceptionAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "抛异常"), QT_TRANSLATE_NOOP("MainWindow", "抛异常: 强制抛出一个异常"), nullptr, SLOT(throwException()), DeveloperOnly, Window},
        {&MainWindow::freeUninitializedPointerAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "释放野指针"), QT_TRANSLATE_NOOP("MainWindow", "释放野指针: free(uninitialized pointer)"), nullptr, SLOT(freeUninitializedPointer()), DeveloperOnly, Window},
        {&MainWindow::deleteUninitializedPointerAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "删除野指针"), QT_TRANSLATE_NOOP("MainWindow", "删除野指针: delete(uninitialized pointer)"), nullptr, SLOT(deleteUninitializedPointer()), DeveloperOnly, Window},
        {&MainWindow::wordCloudAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "词云"), QT_TRANSLATE_NOOP("MainWindow", "生成词云"), nullptr, SLOT(wordCloud()), 0, Window},
        // The analysis commands: each text is the command's display name.
        {&MainWindow::currentCharFrequencyAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "统计当前字频"), QT_TRANSLATE_NOOP("MainWindow", "统计当前文档的字频"), nullptr, SLOT(runAnalysisCommand()), 0, Window},
        {&MainWindow::directoryCharFrequencyAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "统计目录字频"), QT_TRANSLATE_NOOP("MainWindow", "统计目录里文本文件的字频"), nullptr, SLOT(runAnalysisCommand()), 0, Window},
        {&MainWindow::currentFileSegmentationAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "当前文件分词"), QT_TRANSLATE_NOOP("MainWindow", "将当前文档分词"), nullptr, SLOT(runAnalysisCommand()), 0, Window},
        {&MainWindow::currentWordFrequencyAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "统计当前词频"), QT_TRANSLATE_NOOP("MainWindow", "统计当前文档的词频"), nullptr, SLOT(runAnalysisCommand()), 0, Window},
        {&MainWindow::directoryWordFrequencyAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "统计目录词频"), QT_TRANSLATE_NOOP("MainWindow", "统计目录里文本文件的词频"), nullptr, SLOT(runAnalysisCommand()), 0, Window},
        {&MainWindow::currentFilePosTaggingAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "当前文件词性标注"), QT_TRANSLATE_NOOP("MainWindow", "标注当前文档每个词的词性"), nullptr, SLOT(runAnalysisCommand()), 0, Window},
        {&MainWindow::posHighlightAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "根据指定词性高亮标注"), QT_TRANSLATE_NOOP("MainWindow", "高亮标注当前文档里指定词性的词"), nullptr, SLOT(runAnalysisCommand()), 0, Window},
        {&MainWindow::searchAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "搜索"), QT_TRANSLATE_NOOP("MainWindow", "搜索文件内容"), nullptr, SLOT(search()), 0, Window},
        {&MainWindow::preferencesExAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "首选项Ex (只有界面，没实际功能)"), QT_TRANSLATE_NOOP("MainWindow", "设置首选项"), nullptr, SLOT(preferencesEx()), 0, Window},
        {&MainWindow::helpAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "帮助"), QT_TRANSLATE_NOOP("MainWindow", "本软件的帮助"), nullptr, SLOT(help()), 0, Window},
        {&MainWindow::systemInformationAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "系统信息 (预览: 基本完成, 性能有待优化，细节有待完善)"), QT_TRANSLATE_NOOP("MainWindow", "显示详细的系统信息"), nullptr, SLOT(systemInformation()), 0, Window},
        {&MainWindow::bugReportAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "Bug汇报"), QT_TRANSLATE_NOOP("MainWindow", "给\"Tessarine\"开发团队发邮件, 提bug"), nullptr, SLOT(bugReport()), 0, Window},
        {&MainWindow::userFeedbackAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "用户反馈"), QT_TRANSLATE_NOOP("MainWindow", "发送用户反馈给\"Tessarine\"开发团队"), nullptr, SLOT(userFeedback()), 0, Window},
        {&MainWindow::recommendToAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "推荐给朋友"), QT_TRANSLATE_NOOP("MainWindow", "推荐\"Tessarine\"给亲友"), nullptr, SLOT(recommendTo()), 0, Window},
        {&MainWindow::newsAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "新闻"), QT_TRANSLATE_NOOP("MainWindow", "新闻模板"), nullptr, SLOT(news()), 0, Window},
        {&MainWindow::worldNewsAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "国际新闻"), QT_TRANSLATE_NOOP("MainWindow", "国际新闻模板"), nullptr, SLOT(worldNews()), 0, Window},
        {&MainWindow::domesticNewsAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "国内新闻"), QT_TRANSLATE_NOOP("MainWindow", "国内新闻模板"), nullptr, SLOT(domesticNews()), 0, Window},
        {&MainWindow::cultureNewsAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "文化新闻"), QT_TRANSLATE_NOOP("MainWindow", "文化新闻模板"), nullptr, SLOT(cultureNews()), 0, Window},
        {&MainWindow::entertainmentNewsAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "娱乐新闻"), QT_TRANSLATE_NOOP("MainWindow", "娱乐新闻模板"), nullptr, SLOT(entertainmentNews()), 0, Window},
        {&MainWindow::sportsNewsAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "体育新闻"), QT_TRANSLATE_NOOP("MainWindow", "体育新闻模板"), nullptr, SLOT(sportsNews()), 0, Window},
        {&MainWindow::technologyNewsAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "科技新闻"), QT_TRANSLATE_NOOP("MainWindow", "科技新闻模板"), nullptr, SLOT(technologyNews()), 0, Window},
        {&MainWindow::houseNewsAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "房产新闻"), QT_TRANSLATE_NOOP("MainWindow", "房产新闻模板"), nullptr, SLOT(houseNews()), 0, Window},
        {&MainWindow::carNewsAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "汽车新闻"), QT_TRANSLATE_NOOP("MainWindow", "汽车新闻模板"), nullptr, SLOT(carNews()), 0, Window},
        {&MainWindow::politicsAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "政治"), QT_TRANSLATE_NOOP("MainWindow", "政治模板"), nullptr, SLOT(politics()), 0, Window},
        {&MainWindow::partyAffairsAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "党务"), QT_TRANSLATE_NOOP("MainWindow", "党务模板"), nullptr, SLOT(partyAffairs()), 0, Window},
        {&MainWindow::diplomacyAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "外交"), QT_TRANSLATE_NOOP("MainWindow", "外交模板"), nullptr, SLOT(diplomacy()), 0, Window},
        {&MainWindow::industryAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "工业"), QT_TRANSLATE_NOOP("MainWindow", "工业模板"), nullptr, SLOT(industry()), 0, Window},
        {&MainWindow::economyAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "经济"), QT_TRANSLATE_NOOP("MainWindow", "经济模板"), nullptr, SLOT(economy()), 0, Window},
        {&MainWindow::agricultureAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "农业"), QT_TRANSLATE_NOOP("MainWindow", "农业模板"), nullptr, SLOT(agriculture()), 0, Window},
        {&MainWindow::cultureAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "文化"), QT_TRANSLATE_NOOP("MainWindow", "文化模板"), nullptr, SLOT(culture()), 0, Window},
        {&MainWindow::educationAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "教育"), QT_TRANSLATE_NOOP("MainWindow", "教育模板"), nullptr, SLOT(education()), 0, Window},
        {&MainWindow::publicWelfareAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "公益"), QT_TRANSLATE_NOOP("MainWindow", "公益模板"), nullptr, SLOT(publicWelfare()), 0, Window},
        {&MainWindow::ethnicGroupsAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "民族"), QT_TRANSLATE_NOOP("MainWindow", "民族模板"), nullptr, SLOT(ethnicGroups()), 0, Window},
        {&MainWindow::religionsAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "宗教"), QT_TRANSLATE_NOOP("MainWindow", "宗教模板"), nullptr, SLOT(religions()), 0, Window},
        {&MainWindow::disasterPreventionAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "防灾"), QT_TRANSLATE_NOOP("MainWindow", "防灾模板"), nullptr, SLOT(disasterPrevention()), 0, Window},
        {&MainWindow::environmentalProtectionAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "环保"), QT_TRANSLATE_NOOP("MainWindow", "环保模板"), nullptr, SLOT(environmentalProtection()), 0, Window},
        {&MainWindow::diaryAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "日记"), QT_TRANSLATE_NOOP("MainWindow", "日记模板"), nullptr, SLOT(diary()), 0, Window},
        {&MainWindow::proseAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "散文"), QT_TRANSLATE_NOOP("MainWindow", "散文模板"), nullptr, SLOT(prose()), 0, Window},
        {&MainWindow::letterAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "书信"), QT_TRANSLATE_NOOP("MainWindow", "书信模板"), nullptr, SLOT(letter()), 0, Window},
        {&MainWindow::aboutAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "关于"), QT_TRANSLATE_NOOP("MainWindow", "查看关于信息"), nullptr, SLOT(about()), 0, Window},
        {&MainWindow::creditsAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "关于作者"), QT_TRANSLATE_NOOP("MainWindow", "关于作者"), nullptr, SLOT(credits()), 0, Window},
        {&MainWindow::aboutQtAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "关于Qt"), QT_TRANSLATE_NOOP("MainWindow", "显示关于Qt"), nullptr, SLOT(aboutQt()), 0, Application},
        {&MainWindow::releaseNotesAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "显示更新记录"), QT_TRANSLATE_NOOP("MainWindow", "显示更新记录"), nullptr, SLOT(showReleaseNotes()), 0, Window},
        {&MainWindow::checkUpdateAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "检测更新"), QT_TRANSLATE_NOOP("MainWindow", "检测是否有更新版本"), nullptr, SLOT(checkUpdate()), 0, Window},
        {&MainWindow::pluginsManagerAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "插件管理 (预览: 未完成)"), QT_TRANSLATE_NOOP("MainWindow", "显示插件管理对话框"), nullptr, SLOT(showPluginsManagerDialog()), 0, Window},
        {&MainWindow::buildSystemInformationAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "构建系统信息"), QT_TRANSLATE_NOOP("MainWindow", "显示构建系统信息"), nullptr, SLOT(showBuildSystemInformation()), 0, Window},
        {&MainWindow::superUserAdditionAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "显示为超级用户增加的功能"), QT_TRANSLATE_NOOP("MainWindow", "显示显示超级用户增加的功能"), nullptr, SLOT(showSuperUserAddition()), DeveloperOnly, Window},
        {&MainWindow::newTemplateParagraphAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "新增条目"), QT_TRANSLATE_NOOP("MainWindow", "创建新的模板项"), nullptr, SLOT(newTemplateParagraph()), 0, Window},
        {&MainWindow::newTemplateChildParagraphAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "新增子条目"), QT_TRANSLATE_NOOP("MainWindow", "当前条目下新增子条目"), nullptr, SLOT(newTemplateChildParagraph()), 0, Window},
        {&MainWindow::editTemplateParagraphAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "修改条目"), QT_TRANSLATE_NOOP("MainWindow", "修改当前条目的内容"), nullptr, SLOT(editTemplateParagraph()), 0, Window},
        {&MainWindow::editTemplateTitleAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "编辑模板标题"), QT_TRANSLATE_NOOP("MainWindow", "编辑模板标题"), nullptr, SLOT(editTemplateTitle()), 0, Window},
        {&MainWindow::removeTemplateParagraphAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "删除条目"), QT_TRANSLATE_NOOP("MainWindow", "删除当前条目"), nullptr, SLOT(removeTemplateParagraph()), 0, Window},
        {&MainWindow::copyTemplateParagraphAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "复制条目"), QT_TRANSLATE_NOOP("MainWindow", "复制当前条目"), nullptr, SLOT(copyTemplateParagraph()), 0, Window},
        {&MainWindow::pasteTemplateParagraphAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "粘贴条目"), QT_TRANSLATE_NOOP("MainWindow", "粘贴剪贴板中的条目到当前项"), nullptr, SLOT(pasteTemplateParagraph()), 0, Window},
        {&MainWindow::newTemplateContentAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "新增条目"), QT_TRANSLATE_NOOP("MainWindow", "创建新的模板项"), nullptr, SLOT(newTemplateContent()), 0, Window},
        {&MainWindow::copyTemplateContentAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "复制"), QT_TRANSLATE_NOOP("MainWindow", "复制选中内容到剪贴板"), nullptr, SLOT(copyTemplateContent()), 0, Window},
        {&MainWindow::pasteTemplateContentAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "粘贴"), QT_TRANSLATE_NOOP("MainWindow", "粘贴剪切板内容为模板条目"), nullptr, SLOT(pasteClipboardToTemplateContent()), 0, Window},
        {&MainWindow::editTemplateContentAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "修改条目"), QT_TRANSLATE_NOOP("MainWindow", "修改当前条目的内容"), nullptr, SLOT(editTemplateContent()), 0, Window},
        {&MainWindow::removeTemplateContentAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "删除选定条目"), QT_TRANSLATE_NOOP("MainWindow", "删除当前打开模板中的选定条目"), nullptr, SLOT(removeTemplateContent()), 0, Window},
        {&MainWindow::sortTemplateContentByPinyinAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "按音序排列"), QT_TRANSLATE_NOOP("MainWindow", "按音序排列当前段落下的所有条目"), nullptr, SLOT(sortTemplateContent()), 0, Window},
        {&MainWindow::sortTemplateContentByLengthAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "按字数排列"), QT_TRANSLATE_NOOP("MainWindow", "按字数排列当前段落下的所有条目"), nullptr, SLOT(sortTemplateContent()), 0, Window},
        {&MainWindow::removeDuplicateTemplateContentAct, nullptr, QT_TRANSLATE_NOOP("MainWindow", "剔除重复条目"), QT_TRANSLATE_NOOP("MainWindow", "剔除当前段落下的所有重复条目"), nullptr, SLOT(removeDuplicateTemplateContent()), 0, Window},
    };
    // Callers get a reference to the one shared vector, so iterating over it copies nothing and
    // references to its rows stay valid after the call.
    return rows;
}

// Rows for commands that differ only in a number: instead of a slot each row holds a code, which
// createActions passes to a generic method. The last column picks that method, true for
// autoGenNameGeneric and false for autoGenGeneric. For example, manNameAct leads to
// autoGenNameGeneric(58) and beautyAct to autoGenGeneric(5).
const QVector<Generator> &generators()
{
    // The codes are neither consecutive nor in row order: beautyAct with 5 stands before
    // captionAct with 4, and 29 is followed by 32. A row can therefore be moved without changing
    // what it triggers, but its code must not be derived from its position. Icons are bare file
    // names below ":/Images/", and a null icon gives an action with text only. Text and tip must
    // be set, as they are used without a null check.
    static const QVector<Generator> rows = {
        {&MainWindow::beautyAct, QT_TRANSLATE_NOOP("MainWindow", "美女"), QT_TRANSLATE_NOOP("MainWindow", "自动生成美女描述"), 5, "beauty.png", false},
        {&MainWindow::captionAct, QT_TRANSLATE_NOOP("MainWindow", "标题"), QT_TRANSLATE_NOOP("MainWindow", "自动生成标题"), 4, "caption.png", false},
        {&MainWindow::boyAct, QT_TRANSLATE_NOOP("MainWindow", "帅哥"), QT_TRANSLATE_NOOP("MainWindow", "自动生成帅哥描述"), 6, "boy.png", false},
        {&MainWindow::occupationAct, QT_TRANSLATE_NOOP("MainWindow", "职业"), QT_TRANSLATE_NOOP("MainWindow", "自动生成职业描述"), 7, "occupation.png", false},
        {&MainWindow::costumeAct, QT_TRANSLATE_NOOP("MainWindow", "装束"), QT_TRANSLATE_NOOP("MainWindow", "自动生成装束描述"), 8, "costume.png", false},
        {&MainWindow::hobbyAct, QT_TRANSLATE_NOOP("MainWindow", "爱好"), QT_TRANSLATE_NOOP("MainWindow", "自动生成爱好描述"), 9, "hobby.png", false},
        {&MainWindow::meritAct, QT_TRANSLATE_NOOP("MainWindow", "特长"), QT_TRANSLATE_NOOP("MainWindow", "自动生成特长描述"), 10, "merit.png", false},
        {&MainWindow::propsAct, QT_TRANSLATE_NOOP("MainWindow", "道具"), QT_TRANSLATE_NOOP("MainWindow", "自动生成道具描述"), 11, "props.png", false},
        {&MainWindow::weaponAct, QT_TRANSLATE_NOOP("MainWindow", "兵器"), QT_TRANSLATE_NOOP("MainWindow", "自动生成兵器描述"), 12, "weapon.png", false},
        {&MainWindow::petAct, QT_TRANSLATE_NOOP("MainWindow", "宠物"), QT_TRANSLATE_NOOP("MainWindow", "自动生成宠物描述"), 13, "pet.png", false},
        {&MainWindow::experienceAct, QT_TRANSLATE_NOOP("MainWindow", "经历"), QT_TRANSLATE_NOOP("MainWindow", "自动生成经历描述"), 14, "experience.png", false},
        {&MainWindow::secretAct, QT_TRANSLATE_NOOP("MainWindow", "秘密"), QT_TRANSLATE_NOOP("MainWindow", "自动生成秘密描述"), 15, "secret.png", false},
        {&MainWindow::personalityAct, QT_TRANSLATE_NOOP("MainWindow", "个性"), QT_TRANSLATE_NOOP("MainWindow", "自动生成个性描述"), 16, "personality.png", false},
        {&MainWindow::loverAct, QT_TRANSLATE_NOOP("MainWindow", "恋人"), QT_TRANSLATE_NOOP("MainWindow", "自动生成恋人描述"), 17, "lover.png", false},
        {&MainWindow::sickAct, QT_TRANSLATE_NOOP("MainWindow", "伤病"), QT_TRANSLATE_NOOP("MainWindow", "自动生成伤病描述"), 18, "sick.png", false},
        {&MainWindow::thoughtAct, QT_TRANSLATE_NOOP("MainWindow", "思想"), QT_TRANSLATE_NOOP("MainWindow", "自动生成思想描述"), 19, "thought.png", false},
        {&MainWindow::desireAct, QT_TRANSLATE_NOOP("MainWindow", "愿望"), QT_TRANSLATE_NOOP("MainWindow", "自动生成愿望描述"), 20, "desire.png", false},
        {&MainWindow::misunderstandingAct, QT_TRANSLATE_NOOP("MainWindow", "误会"), QT_TRANSLATE_NOOP("MainWindow", "自动生成误会描述"), 21, "misunderstanding.png", false},
        {&MainWindow::opponentAct, QT_TRANSLATE_NOOP("MainWindow", "对手"), QT_TRANSLATE_NOOP("MainWindow", "自动生成对手描述"), 22, "opponent.png", false},
        {&MainWindow::supportingRoleAct, QT_TRANSLATE_NOOP("MainWindow", "配角"), QT_TRANSLATE_NOOP("MainWindow", "自动生成配角描述"), 23, "supportingRole.png", false},
        {&MainWindow::habitAct, QT_TRANSLATE_NOOP("MainWindow", "习惯"), QT_TRANSLATE_NOOP("MainWindow", "自动生成习惯描述"), 24, "habit.png", false},
        {&MainWindow::deathAct, QT_TRANSLATE_NOOP("MainWindow", "死亡"), QT_TRANSLATE_NOOP("MainWindow", "自动生成死亡描述"), 25, "death.png", false},
        {&MainWindow::languageAct, QT_TRANSLATE_NOOP("MainWindow", "语言"), QT_TRANSLATE_NOOP("MainWindow", "自动生成语言描述"), 26, "language.png", false},
        {&MainWindow::kungFuAct, QT_TRANSLATE_NOOP("MainWindow", "武侠"), QT_TRANSLATE_NOOP("MainWindow", "武侠模板"), 39, nullptr, false},
        {&MainWindow::urbanRomanceAct, QT_TRANSLATE_NOOP("MainWindow", "都市言情"), QT_TRANSLATE_NOOP("MainWindow", "都市言情模板"), 38, nullptr, false},
        {&MainWindow::adventureAct, QT_TRANSLATE_NOOP("MainWindow", "冒险"), QT_TRANSLATE_NOOP("MainWindow", "冒险模板"), 40, nullptr, false},
        {&MainWindow::revengeAct, QT_TRANSLATE_NOOP("MainWindow", "复仇"), QT_TRANSLATE_NOOP("MainWindow", "复仇模板"), 41, nullptr, false},
        {&MainWindow::inLoveAct, QT_TRANSLATE_NOOP("MainWindow", "恋爱"), QT_TRANSLATE_NOOP("MainWindow", "自动生成恋爱描述"), 27, "inLove.png", false},
        {&MainWindow::romanceAct, QT_TRANSLATE_NOOP("MainWindow", "爱情"), QT_TRANSLATE_NOOP("MainWindow", "爱情模板"), 42, nullptr, false},
        {&MainWindow::inspirationalAct, QT_TRANSLATE_NOOP("MainWindow", "励志"), QT_TRANSLATE_NOOP("MainWindow", "励志模板"), 43, nullptr, false},
        {&MainWindow::businessWarAct, QT_TRANSLATE_NOOP("MainWindow", "商战"), QT_TRANSLATE_NOOP("MainWindow", "商战模板"), 44, nullptr, false},
        {&MainWindow::workplaceAct, QT_TRANSLATE_NOOP("MainWindow", "职场"), QT_TRANSLATE_NOOP("MainWindow", "职场模板"), 45, nullptr, false},
        {&MainWindow::suspenseAct, QT_TRANSLATE_NOOP("MainWindow", "悬疑"), QT_TRANSLATE_NOOP("MainWindow", "悬疑模板"), 48, nullptr, false},
        {&MainWindow::campusLoveAct, QT_TRANSLATE_NOOP("MainWindow", "校园爱情"), QT_TRANSLATE_NOOP("MainWindow", "校园爱情模板"), 49, nullptr, false},
        {&MainWindow::scienceFictionAct, QT_TRANSLATE_NOOP("MainWindow", "科幻"), QT_TRANSLATE_NOOP("MainWindow", "科幻模板"), 50, nullptr, false},
        {&MainWindow::palaceIntrigueAct, QT_TRANSLATE_NOOP("MainWindow", "宫斗"), QT_TRANSLATE_NOOP("MainWindow", "宫斗模板"), 51, nullptr, false},
        {&MainWindow::fairyTaleAct, QT_TRANSLATE_NOOP("MainWindow", "童话"), QT_TRANSLATE_NOOP("MainWindow", "童话模板"), 52, nullptr, false},
        {&MainWindow::relationshipAct, QT_TRANSLATE_NOOP("MainWindow", "关系"), QT_TRANSLATE_NOOP("MainWindow", "自动生成关系描述"), 28, "relationship.png", false},
        {&MainWindow::buildingAct, QT_TRANSLATE_NOOP("MainWindow", "景观"), QT_TRANSLATE_NOOP("MainWindow", "自动生成景观描述"), 29, "building.png", false},
        {&MainWindow::userDefinedAutoGenAct, QT_TRANSLATE_NOOP("MainWindow", "自建"), QT_TRANSLATE_NOOP("MainWindow", "自动生成自建语段"), 32, "userDefined.png", false},
        {&MainWindow::fightAct, QT_TRANSLATE_NOOP("MainWindow", "打斗"), QT_TRANSLATE_NOOP("MainWindow", "自动生成打斗描述"), 33, nullptr, false},
        {&MainWindow::sceneAct, QT_TRANSLATE_NOOP("MainWindow", "场景"), QT_TRANSLATE_NOOP("MainWindow", "自动生成场景描述"), 34, "scene.png", false},
        {&MainWindow::linesAct, QT_TRANSLATE_NOOP("MainWindow", "台词"), QT_TRANSLATE_NOOP("MainWindow", "自动生成台词描述"), 35, "lines.png", false},
        {&MainWindow::coincidenceAct, QT_TRANSLATE_NOOP("MainWindow", "巧合"), QT_TRANSLATE_NOOP("MainWindow", "自动生成巧合描述"), 36, "coincidence.png", false},
        {&MainWindow::emotionAct, QT_TRANSLATE_NOOP("MainWindow", "情感"), QT_TRANSLATE_NOOP("MainWindow", "自动生成情感描述"), 37, "emotion.png", false},
        {&MainWindow::manNameAct, QT_TRANSLATE_NOOP("MainWindow", "男名"), QT_TRANSLATE_NOOP("MainWindow", "批量起男名"), 58, "manName.png", true},
        {&MainWindow::womanNameAct, QT_TRANSLATE_NOOP("MainWindow", "女名"), QT_TRANSLATE_NOOP("MainWindow", "批量起女名"), 59, "womanName.png", true},
        {&MainWindow::titleNameAct, QT_TRANSLATE_NOOP("MainWindow", "称谓"), QT_TRANSLATE_NOOP("MainWindow", "批量生成称谓"), 60, "title.png", true},
        {&MainWindow::placeNameAct, QT_TRANSLATE_NOOP("MainWindow", "地名"), QT_TRANSLATE_NOOP("MainWindow", "批量起地名"), 61, "placeName.png", true},
        {&MainWindow::organizationNameAct, QT_TRANSLATE_NOOP("MainWindow", "机构"), QT_TRANSLATE_NOOP("MainWindow", "自动生成机构名称"), 62, "organizationName.png", true},
        {&MainWindow::mediaNameAct, QT_TRANSLATE_NOOP("MainWindow", "媒体"), QT_TRANSLATE_NOOP("MainWindow", "自动生成媒体名称"), 63, "mediaName.png", true},
        {&MainWindow::planetNameAct, QT_TRANSLATE_NOOP("MainWindow", "外星"), QT_TRANSLATE_NOOP("MainWindow", "自动生成外星名称"), 64, "planetName.png", true},
    };
    return rows;
}

// Each row pairs a checkable theme action with the id that is handed to setCustomStyleSheet. The
// row order decides the order in which the actions are created and listed in catalogue, while the
// id alone decides which style is applied.
const QVector<Theme> &themes()
{
    // The id is not the row index: the second row, styleDarkAct, has id 2 and the third,
    // styleRedAct, has id 6. Id 2 has a second use in createActions, where it selects the dark
    // generator icons, so renumbering the dark theme means changing that test as well.
    static const QVector<Theme> rows = {
        {&MainWindow::styleGrayAct, QT_TRANSLATE_NOOP("MainWindow", "灰色"), QT_TRANSLATE_NOOP("MainWindow", "使用灰色皮肤"), 0},
        {&MainWindow::styleDarkAct, QT_TRANSLATE_NOOP("MainWindow", "黑色"), QT_TRANSLATE_NOOP("MainWindow", "使用黑色皮肤"), 2},
        {&MainWindow::styleRedAct, QT_TRANSLATE_NOOP("MainWindow", "红色"), QT_TRANSLATE_NOOP("MainWindow", "使用红色皮肤"), 6},
        {&MainWindow::styleGreenAct, QT_TRANSLATE_NOOP("MainWindow", "绿色"), QT_TRANSLATE_NOOP("MainWindow", "使用绿色皮肤"), 3},
        {&MainWindow::styleBlueAct, QT_TRANSLATE_NOOP("MainWindow", "蓝色"), QT_TRANSLATE_NOOP("MainWindow", "使用蓝色皮肤"), 1},
        {&MainWindow::stylePurpleAct, QT_TRANSLATE_NOOP("MainWindow", "紫色"), QT_TRANSLATE_NOOP("MainWindow", "使用紫色皮肤"), 4},
        {&MainWindow::stylePinkAct, QT_TRANSLATE_NOOP("MainWindow", "粉色"), QT_TRANSLATE_NOOP("MainWindow", "使用粉色皮肤"), 5},
        {&MainWindow::styleSilverAct, QT_TRANSLATE_NOOP("MainWindow", "银色"), QT_TRANSLATE_NOOP("MainWindow", "使用银色皮肤"), 7},
        {&MainWindow::styleYellowAct, QT_TRANSLATE_NOOP("MainWindow", "黄色"), QT_TRANSLATE_NOOP("MainWindow", "使用黄色皮肤"), 8},
    };
    return rows;
}

// Lists the configurable shortcuts as label, key name, member or global action pointer, default
// sequence and heading flag. Rows with the flag set carry only a label and start a group, such as
// the one that precedes the template commands. Rows with a key name point to exactly one action,
// through either the member or the global column. The key names are all different and should stay
// so, because each identifies one shortcut.
const QVector<Shortcut> &shortcuts()
{
    // The default column holds plain strings of two kinds: real sequences such as "Ctrl+G", and
    // names such as "QKeySequence::New" that stand for a platform's standard key. The second kind
    // is text here and not an enum value, so a reader of the table has to translate it before
    // building a key sequence. The default may also be null, as for SelectAll, and the label may
    // be null, as in the last two rows.
    static const QVector<Shortcut> rows = {
        {QT_TRANSLATE_NOOP("MainWindow", "模板操作"), nullptr, nullptr, nullptr, nullptr, true},
        {QT_TRANSLATE_NOOP("MainWindow", "打开模板"), "OpenTemplate", &MainWindow::openTemplateAct, nullptr, "Ctrl+Alt+O", false},
        {QT_TRANSLATE_NOOP("MainWindow", "保存模板"), "SaveTemplate", &MainWindow::saveTemplateAct, nullptr, "Ctrl+Alt+S", false},
        {QT_TRANSLATE_NOOP("MainWindow", "打开光标下原子模板"), "OpenAtomTemplateUnderCursor", nullptr, &gp_openAtomTemplateUnderCursorAct, "Ctrl+Alt+A", false},
        {QT_TRANSLATE_NOOP("MainWindow", "加入为内容条目"), "NewTemplateContentFromSelection", nullptr, &gp_newTemplateContentFromSelectionAct, "Ctrl+Shift+C", false},
        {QT_TRANSLATE_NOOP("MainWindow", "加入为大纲条目"), "NewTemplateParagraphFromSelection", nullptr, &gp_newTemplateParagraphFromSelectionAct, "Ctrl+Shift+P", false},
        // Not Ctrl+Shift+S: that is Save As on most desktops.
        {QT_TRANSLATE_NOOP("MainWindow", "加入为大纲子条目"), "NewTemplateChildParagraphFromSelection", nullptr, &gp_newTemplateChildParagraphFromSelectionAct, "Ctrl+Shift+K", false},
        {QT_TRANSLATE_NOOP("MainWindow", "标识为模板"), "AddTemplateMarker", nullptr, &gp_addTemplateMarkerAct, "Ctrl+Shift+T", false},
        {QT_TRANSLATE_NOOP("MainWindow", "文档操作"), nullptr, nullptr, nullptr, nullptr, true},
        {QT_TRANSLATE_NOOP("MainWindow", "新建文档"), "NewFile", &MainWindow::newAct, nullptr, "QKeySequence::New", false},
        {QT_TRANSLATE_NOOP("MainWindow", "打开文档"), "OpenFile", &MainWindow::openAct, nullptr, "QKeySequence::Open", false},
        {QT_TRANSLATE_NOOP("MainWindow", "保存"), "SaveFile", &MainWindow::saveAct, nullptr, "QKeySequence::Save", false},
        {QT_TRANSLATE_NOOP("MainWindow", "另存为"), "SaveFileAs", &MainWindow::saveAsAct, nullptr, "QKeySequence::SaveAs", false},
        {QT_TRANSLATE_NOOP("MainWindow", "文件属性"), "FileProperty", &MainWindow::filePropertyAct, nullptr, "Alt+Enter", false},
        {QT_TRANSLATE_NOOP("MainWindow", "导出为DOC文档"), "ExportDoc", &MainWindow::exportDocAct, nullptr, "Ctrl+D", false},
        {QT_TRANSLATE_NOOP("MainWindow", "打印预览"), nullptr, nullptr, nullptr, nullptr, false},
        {QT_TRANSLATE_NOOP("MainWindow", "打印"), "Print", &MainWindow::printAct, nullptr, "QKeySequence::Print", false},
        {QT_TRANSLATE_NOOP("MainWindow", "系统"), nullptr, nullptr, nullptr, nullptr, true},
        {QT_TRANSLATE_NOOP("MainWindow", "退出"), "Quit", &MainWindow::exitAct, nullptr, "Ctrl+Q", false},
        {QT_TRANSLATE_NOOP("MainWindow", "编辑"), nullptr, nullptr, nullptr, nullptr, true},
        {QT_TRANSLATE_NOOP("MainWindow", "撤销"), "Undo", &MainWindow::undoAct, nullptr, "QKeySequence::Undo", false},
        {QT_TRANSLATE_NOOP("MainWindow", "重做"), "Redo", &MainWindow::redoAct, nullptr, "QKeySequence::Redo", false},
        {QT_TRANSLATE_NOOP("MainWindow", "剪切"), "Cut", &MainWindow::cutAct, nullptr, "QKeySequence::Cut", false},
        {QT_TRANSLATE_NOOP("MainWindow", "拷贝"), "Copy", &MainWindow::copyAct, nullptr, "QKeySequence::Copy", false},
        {QT_TRANSLATE_NOOP("MainWindow", "粘贴"), "Paste", &MainWindow::pasteAct, nullptr, "QKeySequence::Paste", false},
        {QT_TRANSLATE_NOOP("MainWindow", "粘贴为纯文本"), "PasteAsPlainText", &MainWindow::pasteAsPlainTextAct, nullptr, "Ctrl+Shift+V", false},
        {QT_TRANSLATE_NOOP("MainWindow", "窗口"), nullptr, nullptr, nullptr, nullptr, true},
        {QT_TRANSLATE_NOOP("MainWindow", "关闭"), "CloseWindow", &MainWindow::closeAct, nullptr, "Ctrl+F4", false},
        {QT_TRANSLATE_NOOP("MainWindow", "下一个文档窗口"), "NextWindow", &MainWindow::nextAct, nullptr, "QKeySequence::NextChild", false},
        {QT_TRANSLATE_NOOP("MainWindow", "上一个文档窗口"), "PreviousWindow", &MainWindow::previousAct, nullptr, "QKeySequence::PreviousChild", false},
        {QT_TRANSLATE_NOOP("MainWindow", "查找和替换"), nullptr, nullptr, nullptr, nullptr, true},
        {QT_TRANSLATE_NOOP("MainWindow", "查找"), "Find", &MainWindow::findAct, nullptr, "QKeySequence::Find", false},
        {QT_TRANSLATE_NOOP("MainWindow", "替换"), "Replace", &MainWindow::replaceAct, nullptr, "QKeySequence::Replace", false},
        {QT_TRANSLATE_NOOP("MainWindow", "到第...行"), "GoToLine", &MainWindow::gotoLineAct, nullptr, "Ctrl+G", false},
        {QT_TRANSLATE_NOOP("MainWindow", "视图"), nullptr, nullptr, nullptr, nullptr, true},
        {QT_TRANSLATE_NOOP("MainWindow", "全屏"), "FullScreen", &MainWindow::fullScreenAct, nullptr, "Ctrl+Meta+F", false},
        // Configured only in the settings store.
        {nullptr, "PasteFromClipboardHistory", nullptr, &gp_pasteFromClipboardHistoryAct, "Ctrl+Shift+B", false},
        {nullptr, "SelectAll", &MainWindow::selectAllAct, nullptr, nullptr, false},
    };
    return rows;
}

// Pairs of key sequence and label for keys that have no settings name or action pointer, unlike
// the rows of shortcuts(). F1, Alt+F7 and Alt+F11 are bound with literal keys in createActions, so
// a change to one of them there has to be repeated here.
const QVector<FixedShortcut> &fixedShortcuts()
{
    // The key sequences are untranslated literals, and only the labels are marked for translation.
    // A label therefore has to go through tr() in the MainWindow context when it is displayed.
    static const QVector<FixedShortcut> rows = {
        {"F1", QT_TRANSLATE_NOOP("MainWindow", "帮助")},       {"F5", QT_TRANSLATE_NOOP("MainWindow", "附件")},       {"F6", QT_TRANSLATE_NOOP("MainWindow", "文件管理")},
        {"F7", QT_TRANSLATE_NOOP("MainWindow", "词典")},       {"F8", QT_TRANSLATE_NOOP("MainWindow", "工作台")},     {"Ctrl+B", QT_TRANSLATE_NOOP("MainWindow", "粗体")},
        {"Ctrl+I", QT_TRANSLATE_NOOP("MainWindow", "斜体")},   {"Ctrl+U", QT_TRANSLATE_NOOP("MainWindow", "下划线")}, {"Ctrl+L", QT_TRANSLATE_NOOP("MainWindow", "左对齐")},
        {"Ctrl+E", QT_TRANSLATE_NOOP("MainWindow", "居中")},   {"Ctrl+R", QT_TRANSLATE_NOOP("MainWindow", "右对齐")}, {"Ctrl+J", QT_TRANSLATE_NOOP("MainWindow", "校正")},
        {"Alt+F7", QT_TRANSLATE_NOOP("MainWindow", "词典查询")}, {"Alt+F11", QT_TRANSLATE_NOOP("MainWindow", "网页搜索")},
    };
    return rows;
}

} // namespace ActionTables

using namespace ActionTables;

namespace {

// The position in this array is the number stored as data on the matching action, so inserting a
// name in the middle renumbers those after it. "UTF-8" is number 4. The loop in createActions runs
// to a literal 5, which has to be changed together with the array.
const char *const encodingNames[] = {"Big5", "Big5 HKSCS", "GB18030", "GB2312", "UTF-8"};
// Only marked for translation here, unlike the encoding and zoom names, which are shown as they
// stand. Index 0 is the entry for spaces and tabs and index 1 the one for line ends; the same
// numbers become the action data.
const char *const symbolNames[] = {QT_TRANSLATE_NOOP("MainWindow", "显示空格和制表符"),
                                   QT_TRANSLATE_NOOP("MainWindow", "显示回车和换行符")};
// The order matters beyond display: createActions checks index 2, "100%", as the initial zoom
// step. A new step inserted before it would move the check mark to another percentage unless that
// index is adapted too.
const char *const zoomNames[] = {"25%", "50%", "100%", "200%", "400%", "800%", "1600%"};
// Runs parallel to toolBarVisibleKeys: entry i here is the menu text of the toolbar whose
// visibility is stored under entry i there. Both arrays have eight entries and must be extended or
// reordered together, along with the loop limit in createActions.
const char *const toolBarNames[] = {
    QT_TRANSLATE_NOOP("MainWindow", "文件"), QT_TRANSLATE_NOOP("MainWindow", "编辑"),
    QT_TRANSLATE_NOOP("MainWindow", "打印"), QT_TRANSLATE_NOOP("MainWindow", "词典"),
    QT_TRANSLATE_NOOP("MainWindow", "搜索"), QT_TRANSLATE_NOOP("MainWindow", "格式"),
    QT_TRANSLATE_NOOP("MainWindow", "字体"), QT_TRANSLATE_NOOP("MainWindow", "语段")};
// Settings keys, not display texts, so they are neither translated nor safe to rename: a renamed
// key would no longer find the stored value, and the toolbar's action would start unchecked.
const char *const toolBarVisibleKeys[] = {
    "FileToolBarVisible", "EditToolBarVisible", "PrintToolBarVisible", "DictToolBarVisible",
    "SearchToolBarVisible", "StyleToolBarVisible", "FontToolBarVisible", "AutoGenToolBarVisible"};
// The index 0, 1 or 2 is stored as the action's data, so the order normal, small, large is part of
// what setToolBarsIconSize can read back from its sender.
const char *const iconSizeNames[] = {QT_TRANSLATE_NOOP("MainWindow", "常规尺寸"),
                                     QT_TRANSLATE_NOOP("MainWindow", "小图标"),
                                     QT_TRANSLATE_NOOP("MainWindow", "大图标")};

} // namespace

// Creates the window's actions and records them in catalogue in a fixed order: single commands,
// generators, separator, log switch, recent files and templates, encodings, symbols, zoom,
// toolbars, icon sizes, themes. The settings, currentStyleId, g_superUser, g_iconPathPrefix and
// mdiArea are read on the way, so they must have their final values before the call. A second call
// on the same window would create another set, append it to catalogue and connect the clipboard
// again.
void MainWindow::createActions()
{
    qDebug() << "void MainWindow::createActions()";

    // A missing setting counts as 0 and so as off. The value is converted to an integer, so 1 or 2
    // turns the command on, while text that is no number, even "true", converts to 0 and leaves it
    // off. It is read once, so a later change has no effect on the actions already built.
    const bool atomEmbellish = settings.value(QStringLiteral("EnableAtomTemplateEmbellish"), 0).toInt() != 0;

    // Generator icons: the dark variants under ":/Images/+DarkTheme/" go with theme 2.
    QFileSelector selector;
    // With the extra selector, select() turns ":/Images/beauty.png" into
    // ":/Images/+DarkTheme/beauty.png" if that file exists and otherwise returns the plain path,
    // so a generator without a dark variant still gets its icon. The path is chosen once here from
    // the style current at this moment; choosing another theme later does not run this selection
    // again.
    if (currentStyleId == 2)
        selector.setExtraSelectors({QStringLiteral("DarkTheme")});

    // Maps the receiver column to the object that owns the slot. The return type is spelled out
    // because the branches yield pointers to different classes, which a lambda could not deduce to
    // a common type.
    auto receiverOf = [this](Receiver receiver) -> QObject * {
        switch (receiver) {
        case DocumentArea:
            // Used by rows such as closeAct and tileAct, whose slots belong to the MDI area and
            // not to the window. The area must have been created by now, since connect refuses a
            // null receiver and the action would do nothing.
            return mdiArea;
        case Application:
            // exitAct and aboutQtAct use slots that QApplication itself provides,
            // closeAllWindows() and aboutQt(), so the window needs no forwarding methods for them.
            return qApp;
        case Window:
            break;
        }
        // Window leaves the switch and ends here, as would a receiver value that has no case of
        // its own, so the window is the fallback target.
        return this;
    };

    // The order of steps inside the loop is filter, create, set properties, store the pointer,
    // connect, record. A filtered row is dropped before anything is created, so it leaves no trace
    // in the member, the global or catalogue.
    for (const Single &row : singles()) {
        // Covers the test commands and superUserAdditionAct. For an ordinary user the member
        // pointers of these rows are not assigned here, so code that uses one of them has to allow
        // for an action that was not created. The global is read only now; switching it on later
        // adds no actions.
        if ((row.flags & DeveloperOnly) && !g_superUser)
            continue;
        // Only the atom template embellish command carries this flag. When the setting is off,
        // gp_atomTemplateEmbellishAct is not assigned by this loop, and the command is missing
        // from catalogue.
        if ((row.flags & AtomEmbellishOnly) && !atomEmbellish)
            continue;
        QAction *action;
        // Both branches pass this as parent, so the window owns the action and deletes it along
        // with itself. A row without text gets an empty string, because the text column may be
        // null and is therefore tested before it reaches tr().
        if (row.icon) {
            // A leading slash marks a path relative to the configurable icon prefix.
            // "/ExportPdf.png" becomes the value of g_iconPathPrefix followed by "/ExportPdf.png",
            // whereas ":/Images/New.png" starts with a colon and is used unchanged as a resource
            // path. A new icon in the prefixed directory must therefore keep its leading slash.
            const QString icon = row.icon[0] == '/' ? g_iconPathPrefix + QLatin1String(row.icon)
                                                    : QString::fromLatin1(row.icon);
            action = new QAction(StartupIcons::icon(icon), row.text ? tr(row.text) : QString(), this);
        } else {
            action = new QAction(row.text ? tr(row.text) : QString(), this);
        }
        // Rows such as the one for gp_synonymMarkAct have no tip and keep the empty status tip
        // that a new action starts with.
        if (row.tip)
            action->setStatusTip(tr(row.tip));
        // For a checkable action Qt flips the check mark before it emits triggered, so a slot such
        // as lineWrap() finds the new state when it asks the action.
        if (row.flags & Checkable)
            action->setCheckable(true);
        // The expression reads as this->*(row.member): the table holds a pointer to a data member,
        // and this line assigns to that member of the current window. This is what makes names
        // such as openAct usable further down.
        if (row.member)
            this->*row.member = action;
        // These pointers are shared by the whole program, not kept per window. A second MainWindow
        // running this method would replace them with its own actions, and each pointer stays
        // valid only as long as the window that owns the action.
        if (row.global)
            *row.global = action;
        // The slot is a string made by SLOT(), so the compiler does not check it: a misspelt name,
        // or one that the receiver lacks, shows up only as a warning at run time. The signal is
        // used in its form without the checked argument. Several rows may name one slot, as the
        // four closeMultiTabs() rows do, and that slot then gets no argument telling it which
        // action fired.
        if (row.slot)
            connect(action, SIGNAL(triggered()), receiverOf(row.receiver), row.slot);
        // catalogue receives just the actions that were really built, in table order, so its
        // positions shift with the user's rights and settings and should not be used as fixed
        // indexes.
        catalogue.append(action);
    }

    // No row here can be filtered out, so after this loop the member of each generator row points
    // to an action.
    for (const Generator &row : generators()) {
        // The bare file name is completed to a resource path and passed through the selector,
        // which may replace it by the dark variant. Rows without an icon, such as kungFuAct, take
        // the second form and skip the lookup.
        QAction *action = row.icon
            ? new QAction(StartupIcons::icon(selector.select(QStringLiteral(":/Images/") + QLatin1String(row.icon))),
                          tr(row.text), this)
            : new QAction(tr(row.text), this);
        // Used without a null test, in contrast to the loop above, because each generator row has
        // a tip.
        action->setStatusTip(tr(row.tip));
        this->*row.member = action;
        // Copied into a local so that the lambda can capture the number by value. It then carries
        // its own code and does not depend on the loop variable, which is gone by the time the
        // action is triggered.
        const int code = row.code;
        // The flag decides the target once, when the connection is made, and not on each click.
        // Passing this as context object ties the connection to the window: when the window is
        // destroyed the lambda is disconnected and cannot run on a dead object.
        if (row.name)
            connect(action, &QAction::triggered, this, [this, code] { autoGenNameGeneric(code); });
        else
            connect(action, &QAction::triggered, this, [this, code] { autoGenGeneric(code); });
        // Generators follow all single commands in catalogue, whatever their members are called.
        catalogue.append(action);
    }

    // Replaces the short text that the table gave this action with a longer one that includes the
    // program name. The two parts are looked up as separate translations and then joined. The
    // table rows of the actions used from here on carry no filter flag, so their pointers have
    // been set by the first loop for ordinary users too.
    aboutAct->setText(tr("关于") + tr("Tessarine自动写作软件(Zenith版)"));
    // Standard keys resolve to the platform's own binding, and a platform that defines none leaves
    // the action without a shortcut. The open, save and save-as actions are also listed in
    // shortcuts() with the same standard keys as defaults, so the two places should agree.
    openAct->setShortcut(QKeySequence::Open);
    saveAct->setShortcut(QKeySequence::Save);
    saveAsAct->setShortcut(QKeySequence::SaveAs);
    // Fixed in code, not configurable: F1 appears in fixedShortcuts() and has no row in
    // shortcuts().
    helpAct->setShortcut(QKeySequence(Qt::Key_F1));
    // Stored on the action as data, which a slot can read from its sender. The other table-driven
    // actions get no data in this method.
    newTemplateContentAct->setData(1);

    // A bare QShortcut is used because no action in the tables stands for this command. The window
    // is its parent and so deletes it, and it does not appear in catalogue.
    auto *dictShortcut = new QShortcut(QKeySequence(QStringLiteral("Alt+F7")), this);
    // The default context would limit the key to the time when this window is active. The
    // application context makes it work from the program's other windows too, for example a
    // separate top-level dialog that does not block this window.
    dictShortcut->setContext(Qt::ApplicationShortcut);
    connect(dictShortcut, SIGNAL(activated()), this, SLOT(dictSearch()));
    auto *webShortcut = new QShortcut(QKeySequence(QStringLiteral("Alt+F11")), this);
    // Same reach as the dictionary key, so the web search can also be started while another window
    // of the program has the focus.
    webShortcut->setContext(Qt::ApplicationShortcut);
    connect(webShortcut, SIGNAL(activated()), this, SLOT(webSearch()));

    // The clipboard belongs to the application and outlives the window, but Qt drops the
    // connection when the window is destroyed. The slot runs on changes made by this program as
    // well as on those reported from other programs.
    connect(QApplication::clipboard(), SIGNAL(dataChanged()), this, SLOT(clipboardDataChanged()));

    // A real action that only draws a line. It is kept in a member, so that code which rebuilds a
    // menu can refer to this particular separator, and it is in catalogue although it has no text
    // and no slot.
    windowMenuSeparatorAct = new QAction(this);
    windowMenuSeparatorAct->setSeparator(true);
    catalogue.append(windowMenuSeparatorAct);

    logOutputAct = new QAction(tr("实时显示运行日志"), this);
    logOutputAct->setStatusTip(tr("实时显示运行日志"));
    logOutputAct->setCheckable(true);
    // changed() is emitted for any change to the action's properties, including its text or
    // enabled state, and not just for the check mark. Connecting after the tip and the checkable
    // flag are set keeps those calls from running the slot. Later changes such as setEnabled() do
    // run it, so the slot must cope with calls in which the check state is the same as before.
    connect(logOutputAct, SIGNAL(changed()), this, SLOT(logOutputChanged()));
    catalogue.append(logOutputAct);

    // Families: the loop index is the array index and the action data.
    for (int i = 0; i < RecentFilesMax; ++i) {
        // Placeholders: all RecentFilesMax entries are created up front, without text, so that
        // later updates only need to fill and show them. The array must have room for at least
        // RecentFilesMax pointers.
        recentFileActs[i] = new QAction(this);
        // Hidden until there is a file to show; otherwise the menu would display blank entries for
        // the unused places.
        recentFileActs[i]->setVisible(false);
        // All entries share one slot and no number is stored on them here, so the slot depends on
        // its sender, or on what is put on the action later, to know which file was chosen.
        connect(recentFileActs[i], SIGNAL(triggered()), this, SLOT(openRecentFiles()));
        catalogue.append(recentFileActs[i]);
    }
    // Uses the same limit as the recent files, so both lists have the same length and changing the
    // constant resizes both. The entries are kept apart because they lead to a different slot.
    for (int i = 0; i < RecentFilesMax; ++i) {
        recentTemplateActs[i] = new QAction(this);
        recentTemplateActs[i]->setVisible(false);
        connect(recentTemplateActs[i], SIGNAL(triggered()), this, SLOT(openRecentTemplates()));
        catalogue.append(recentTemplateActs[i]);
    }
    for (int i = 0; i < 5; ++i) {
        // The encoding names are technical terms and bypass tr(). QLatin1String is enough because
        // they contain ASCII only.
        encodingActs[i] = new QAction(QLatin1String(encodingNames[i]), this);
        encodingActs[i]->setCheckable(true);
        // With this number the shared slot can find out which encoding was picked without
        // comparing texts. Index 2, for example, belongs to "GB18030".
        encodingActs[i]->setData(i);
        // Unlike the zoom steps, these actions join no action group here, so checking one does not
        // by itself uncheck another. No entry is checked at this point either.
        connect(encodingActs[i], SIGNAL(triggered()), this, SLOT(setEncoding()));
        catalogue.append(encodingActs[i]);
    }
    for (int i = 0; i < 2; ++i) {
        // The names were only marked for translation in the array, so tr() has to be called here.
        // The two switches are independent of each other, which is why they are in no group.
        symbolActs[i] = new QAction(tr(symbolNames[i]), this);
        symbolActs[i]->setCheckable(true);
        symbolActs[i]->setData(i);
        connect(symbolActs[i], SIGNAL(triggered()), this, SLOT(toggleSymbol()));
        catalogue.append(symbolActs[i]);
    }
    // An action group is exclusive by default: checking one zoom step unchecks the previous one,
    // and a click on the checked step cannot leave the group without a choice. The group is owned
    // by the window and needs no member, as the actions know their group.
    auto *zoomGroup = new QActionGroup(this);
    for (int i = 0; i < 7; ++i) {
        zoomActs[i] = new QAction(QLatin1String(zoomNames[i]), this);
        zoomGroup->addAction(zoomActs[i]);
        zoomActs[i]->setCheckable(true);
        // The data is the index and not the percentage, so the "200%" entry holds 3. Code that
        // needs the factor must translate the index.
        zoomActs[i]->setData(i);
        connect(zoomActs[i], SIGNAL(triggered()), this, SLOT(zoom()));
        catalogue.append(zoomActs[i]);
    }
    // Index 2 is "100%". setChecked() does not emit triggered, so this sets the mark without
    // calling zoom(); the view has to be at 100% already for mark and view to agree.
    zoomActs[2]->setChecked(true);
    for (int i = 0; i < 8; ++i) {
        toolBarActs[i] = new QAction(tr(toolBarNames[i]), this);
        toolBarActs[i]->setCheckable(true);
        toolBarActs[i]->setData(i);
        // A key that is not in the settings yields an invalid value, which converts to false, so a
        // toolbar without a stored state starts unchecked. Only the action's mark is set here; as
        // setChecked() does not emit triggered, toggleToolBars() does not run and the toolbar
        // itself is left alone.
        toolBarActs[i]->setChecked(settings.value(QLatin1String(toolBarVisibleKeys[i])).toBool());
        // triggered comes from user activation only, so changing the mark from code does not call
        // the slot. Code that shows or hides a toolbar directly has to update the mark itself.
        connect(toolBarActs[i], SIGNAL(triggered()), this, SLOT(toggleToolBars()));
        catalogue.append(toolBarActs[i]);
    }
    // Exclusive like the zoom group, so at most one size is checked. None is checked here, so the
    // menu shows no choice until some other code or the user sets one.
    auto *iconSizeGroup = new QActionGroup(this);
    for (int i = 0; i < 3; ++i) {
        toolBarIconSizeActs[i] = new QAction(tr(iconSizeNames[i]), this);
        iconSizeGroup->addAction(toolBarIconSizeActs[i]);
        toolBarIconSizeActs[i]->setCheckable(true);
        // Number 0 is the normal size, 1 small and 2 large, following the order of iconSizeNames.
        toolBarIconSizeActs[i]->setData(i);
        connect(toolBarIconSizeActs[i], SIGNAL(triggered()), this, SLOT(setToolBarsIconSize()));
        catalogue.append(toolBarIconSizeActs[i]);
    }

    // Keeps the theme marks exclusive. The loop does not check the current theme, so the mark for
    // currentStyleId has to be set elsewhere, by calling setChecked() on the matching member.
    auto *themeGroup = new QActionGroup(this);
    for (const Theme &row : themes()) {
        QAction *action = new QAction(tr(row.text), this);
        themeGroup->addAction(action);
        action->setStatusTip(tr(row.tip));
        action->setCheckable(true);
        // Stores the action in its named member, since the themes have no array and cannot be
        // reached by index or by id.
        this->*row.member = action;
        // Copied so that the lambda holds the id by value. The id comes from the row and not from
        // a counter: the third action created sets style 6.
        const int id = row.id;
        // Clicking the theme that is already checked still emits triggered, so
        // setCustomStyleSheet() is called again with the same id. Marking a theme from code does
        // not call it.
        connect(action, &QAction::triggered, this, [this, id] { setCustomStyleSheet(id); });
        // Themes come last in catalogue. An action that is created but not appended would work in
        // a menu yet be invisible to code that walks this list.
        catalogue.append(action);
    }
}

// --- Diagnostics: each one fails in a defined way ---

void nonTerminatingRecursion()
{
    // Despite the name, the function does not call itself. It logs its name and raises the signal
    // in which an exhausted stack usually ends on Unix-like systems, so the outcome does not
    // depend on the stack size or on an optimiser turning recursion into a loop.
    qDebug() << "void nonTerminatingRecursion()";
    // What a stack overflow ends in, without relying on undefined behaviour.
    std::raise(SIGSEGV);
}

// Logs a result without executing a division: zero is 0, so the condition holds, b becomes 0 and
// the log shows "b = 0". The process goes on running afterwards.
void MainWindow::divisionByZero()
{
    qDebug() << "void MainWindow::divisionByZero()";
    const int a = 1;
    // volatile forces the value to be read at run time, so the compiler cannot settle the
    // comparison below in advance.
    volatile int zero = 0;
    // Testing the divisor first keeps the division out of reach while it is 0; an integer division
    // by zero would be undefined behaviour in C++.
    const int b = zero == 0 ? 0 : a / zero;
    qDebug() << "b =" << b;
}

// Raises SIGSEGV directly and touches no invalid memory. With the default handling the process
// ends at once, without saving documents or running destructors. If a handler is installed, it is
// called instead, which allows a crash handler to be tried out.
void MainWindow::segmentationFault()
{
    qDebug() << "void MainWindow::segmentationFault()";
    std::raise(SIGSEGV);
}

// Adds its own log line before handing over, so the log shows both the slot and the helper in
// which the signal was raised.
void MainWindow::stackOverflow()
{
    qDebug() << "void MainWindow::stackOverflow()";
    nonTerminatingRecursion();
}

void MainWindow::bufferOverflow()
{
    qDebug() << "void MainWindow::bufferOverflow()";
}

// The warning goes to the user before anything else and blocks this slot until it is answered.
void MainWindow::memoryLeak()
{
    qDebug() << "void MainWindow::memoryLeak()";
    // The box has no parent window, so it is not tied to this window's position or lifetime.
    // Closing it with Escape or the title bar counts as Cancel, because Cancel is the button with
    // the reject role.
    const QMessageBox::StandardButton answer = QMessageBox::warning(
        nullptr, tr("警告!"),
        tr("此项测试有可能耗时很久，且导致系统极慢，甚至崩溃，请保存好所有文档，然后继续, 您确定继续吗?"),
        QMessageBox::Yes | QMessageBox::Cancel);
    // Compared with Yes and not with Cancel, so any answer other than an explicit yes is treated
    // as a refusal.
    if (answer != QMessageBox::Yes)
        qDebug() << "User canceled!";
}

// abort() raises SIGABRT and does not return. Destructors, functions registered with atexit and
// Qt's own shutdown are skipped, so unsaved documents are lost.
void MainWindow::abortFunc()
{
    qDebug() << "void MainWindow::abortFunc()";
    std::abort();
}

void MainWindow::assertFalse()
{
    qDebug() << "void MainWindow::assertFalse()";
    // assert() is compiled out of release builds; fail the same way in every build.
    qCritical() << "Assertion failed: false";
    // qCritical() normally returns after writing its message, so this call is what ends the
    // process. It raises SIGABRT, the same signal that a failed assert() ends in.
    std::abort();
}

// Shows a handled and an unhandled exception one after the other. Both are std::runtime_error;
// what differs is whether the throw happens inside the try block.
void MainWindow::throwException()
{
    qDebug() << "void MainWindow::throwException()";
    // The first exception is caught through its base class std::exception and goes no further, so
    // control continues after the handler. The two warnings are logged at this stage because
    // nothing after the second throw would run.
    try {
        throw std::runtime_error("Exception 1");
    } catch (const std::exception &) {
        qWarning() << "Exception catched";
        qWarning() << "Next throw 2 without catch!";
    }
    // Stands outside the try block, so it leaves the slot and enters Qt's signal delivery. If no
    // caller up the stack catches it, std::terminate() ends the process, by default through
    // abort().
    throw std::runtime_error("Exception 2");
}

void MainWindow::freeUninitializedPointer()
{
    qDebug() << "void MainWindow::freeUninitializedPointer()";
}

// No pointer is created or deleted; after the log line the method raises SIGSEGV. The result is
// therefore the same on each run, whereas deleting a random address could appear to succeed or
// fail much later.
void MainWindow::deleteUninitializedPointer()
{
    qDebug() << "void MainWindow::deleteUninitializedPointer()";
    // What deleting a wild pointer usually ends in.
    std::raise(SIGSEGV);
}
