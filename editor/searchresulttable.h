#ifndef TESSARINE_SEARCHRESULTTABLE_H
#define TESSARINE_SEARCHRESULTTABLE_H

#include <QHeaderView>
#include <QItemDelegate>
#include <QMetaType>
#include <QSize>
#include <QString>

class QPainter;
class QStyleOptionViewItem;

// The horizontal header of the search result table; section 0 paints a
// "全选" check box that checks or clears every row of the page.
class SearchResultHeader : public QHeaderView
{
    Q_OBJECT

public:
    SearchResultHeader(Qt::Orientation orientation, QWidget *parent = nullptr);

    bool isSelectAllChecked() const { return selectAllChecked; }
    void setSelectAll(bool value);

signals:
    void stateChanged(Qt::CheckState state);

public slots:
    void clearSelectAll();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private:
    bool selectAllChecked = false;
};

// A table cell's display value that is drawn as rich text.
class TextPainter
{
public:
    enum EditMode { Editable = 0, ReadOnly = 1 };

    explicit TextPainter(const QString &html = QString()) : html(html) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, EditMode mode) const;
    QSize sizeHint() const { return QSize(0, 0); }
    QString text() const { return html; }

private:
    QString html;
};
Q_DECLARE_METATYPE(TextPainter)

// Draws TextPainter values, and everything else as usual.
class TextDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    explicit TextDelegate(QWidget *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

// The HTML of a result line for its cell: the line as text, each occurrence
// of an include word on a highlight.
QString highlightedLine(const QString &line, const QStringList &words);

#endif
