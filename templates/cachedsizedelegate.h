#ifndef TESSARINE_CACHEDSIZEDELEGATE_H
#define TESSARINE_CACHEDSIZEDELEGATE_H

#include <QFont>
#include <QHash>
#include <QSize>
#include <QStyledItemDelegate>

class QStyle;

// The standard delegate, remembering the size of each plain text row. A list
// lays out every shown row again whenever rows are shown or hidden; the size
// of a row with only a text depends on nothing but that text and the view's
// options, so each text is measured once while those stay the same.
class CachedSizeDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CachedSizeDelegate(QObject *parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Forgets every size (the view's style or font changed).
    void clear();

private:
    struct Context {
        QFont font;
        QSize decorationSize;
        QStyleOptionViewItem::ViewItemFeatures features;
        QStyle::State state;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        const QStyle *style = nullptr;
        bool operator==(const Context &other) const;
    };

    mutable Context context;
    mutable bool hasContext = false;
    mutable QHash<QString, QSize> sizes;
};

#endif
