#ifndef TESSARINE_MDICHILD_H
#define TESSARINE_MDICHILD_H

#include <QFont>
#include <QPoint>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>

#include <functional>

class ContextListWidget;
class MainWindow;
class QAction;
class QListWidgetItem;

// One open document: a rich-text editor with its file, encoding and saving.
class MdiChild : public QTextEdit
{
    Q_OBJECT

public:
    explicit MdiChild(MainWindow *mainWindow = nullptr, QWidget *parent = nullptr);

    void newFile();
    bool loadFile(const QString &fileName, const QString &enc);
    int save(bool manual);
    int saveAs();
    int saveFile(const QString &fileName, const bool temp);
    bool maybeSave();
    void setCurrentFile(const QString &fileName);
    QString userFriendlyCurrentFile() const;
    bool reloadFile(const QString &enc);
    void setEncoding(const QString &enc);
    void setCustomFont();
    // The paragraph format of the line spacing set in the preferences.
    static QTextBlockFormat lineSpacingFormat();
    void setLineSpacing();
    void toggleShowSymbol(bool on);
    void toggleHighlighter();
    // Joins consecutive non-empty lines into paragraphs and indents each
    // paragraph by two spaces, as one undoable step.
    void autoFormat();
    // Shows the text at percent of the editor's base font size.
    void setZoom(int percent);
    int zoom() const { return m_zoomPercent; }
    // The zoom level steps on from percent (negative: out), within the bounds.
    static int zoomLevelAfter(int percent, int steps);
    static constexpr int minimumZoom = 25;
    static constexpr int maximumZoom = 1600;

    static bool isTsLogFile(const QString &text);
    // A background picture must be a readable image whose path can stand
    // quoted in a style sheet.
    static bool isUsableBackgroundPicture(const QString &path);
    static QString str2LogStr(const QString &text);

    bool untitled = true;
    QString currentFile;
    QString encoding = QStringLiteral("GB18030");
    // Link target ("word#N") of the mark the next choice acts on.
    QString anchor;
    bool writeByteOrderMark = true;
    // The last read put replacement characters for bytes it could not decode,
    // so writing over the file would lose them: a save asks first.
    bool unreadableCharacters = false;

    // Numbers the untitled documents of the run; never reset.
    static int untitledSequenceNumber;

    // --- Pop-ups, context menu and clipboard history (editor/mdichild_popups.cpp) ---
    // Link target under the pointer at the last hover; empty over no link.
    QString tryAnchor;
    // Text of the expansion last inserted next to a marked word.
    QString insertedExpansion;
    ContextListWidget *listWidget = nullptr;
    // The plain-text range of the link whose target is exactly target; false
    // when the document holds none.
    bool findAnchorRange(const QString &target, int *start, int *end) const;
    // The word of the last hover that reached the pop-ups, for all editors.
    static QString lastHoverWord;
    // Where the pop-ups take their candidates (replaceable, so a list can be given).
    static std::function<QStringList(const QString &word, quint32 code)> wordLookup;

public slots:
    // Word pop-ups of the marked word (a null word: the selection) at position.
    void newWordList(const QString &word = QString(), const QPoint &position = QPoint(0, 0));
    void magicLamp(const QString &word = QString(), const QPoint &position = QPoint(0, 0));
    void pasteFromClipboardHistory();
    void itemActivated(QListWidgetItem *item, QAction *senderAct = nullptr);

signals:
    void encodingChanged(QString encoding);

public slots:
    void changeBackground(QString colorFileName);
    void documentWasModified();
    void highlightCurrentLineAndParagraph();
    void reloadFilePath(QString path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // What the open pop-up list acts on when an entry is chosen.
    enum class PopupTarget { MarkedWord, Cursor };
    void setUpPopups();
    // Places, focuses and shows the list at the given viewport point.
    void showPopup(const QPoint &position, PopupTarget target);
    void insertAtCursor(const QString &text);
    void rewriteMarkedWord(const QString &text);
    void insertExpansion(const QString &text, int kind);
    PopupTarget m_popupTarget = PopupTarget::MarkedWord;
    // The range of the last expansion, kept in step with later edits.
    QTextCursor m_expansionCursor;

    // The file content and the name of the codec it is written in.
    QByteArray documentBytes(bool rich, QString *usedEncoding) const;
    // The document's characters as they are, one "\n" per line end.
    QString documentCharacters() const;
    // A copy of the document in the system's temporary folder.
    int writeKeptCopy();
    // The real save; a failure is told in a box or, for automatic saves, in
    // the status bar.
    int writeDocument(const QString &fileName, bool reportInBox);
    // Saves over currentFile, asking first when that would lose bytes that
    // were not read.
    int saveOverCurrentFile();
    // A passing message in the main window's status bar.
    void showNotice(const QString &text);
    void setSubWindowIcon(const QString &fileName);
    void trackModification(bool on);

    bool m_trackingModification = false;
    bool m_changingLayout = false;
    // The font before zooming (unset: the application's), the zoom level and
    // the wheel turn not yet used for a zoom step.
    QFont m_customFont;
    int m_zoomPercent = 100;
    int m_wheelRemainder = 0;
    // The automatic save said once why it keeps a copy only.
    bool m_keptCopyNoticeShown = false;
};

#endif
