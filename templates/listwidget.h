#ifndef TESSARINE_LISTWIDGET_H
#define TESSARINE_LISTWIDGET_H

#include <QListWidget>
#include <QStringList>

class CachedSizeDelegate;
class QMimeData;
class TemplateDialog;

// The content list of a template page: the contents of the current paragraph.
class ListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit ListWidget(QWidget *parent = nullptr);

    QStringList getAtomTemplateList(const QString &text) const;
    // Starts measuring the texts of rows about to be shown (many rows only).
    void measureAhead(const QStringList &texts);

    // Drag data of the list: the dragged texts, tagged with this list, so
    // that only this page's views take them.
    static const QString CONTENTS_MIME_TYPE;
    // The texts of a drag from list (in row order) when data came from it.
    static bool dragContents(const QMimeData *data, const QListWidget *list, QStringList *texts = nullptr);

signals:
    void itemDnD();

public slots:
    void onItemEntered(QListWidgetItem *item);
    void atomMapSlot(const QString &templateTitle);
    void expandWithItem();

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    QMimeData *mimeData(const QList<QListWidgetItem *> items) const override;
    void startDrag(Qt::DropActions supportedActions) override;

    // The marked word under the active editor's pointer (its anchor up to
    // the first "#"), empty without one.
    virtual QString editorWord() const;

private:
    void measureInsertedRows(const QModelIndex &parent, int first, int last);
    QStringList rowTexts(int first, int last) const;
    bool refusesDrops() const;
    void offerContextEntries();

    TemplateDialog *templateDialog;
    CachedSizeDelegate *sizeDelegate;
    QAction *preExpandAct;
    QAction *postExpandAct;
    QAction *replaceExpandAct;
    QAction *separatorAct;
};

#endif
