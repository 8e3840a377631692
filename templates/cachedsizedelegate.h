#ifndef TESSARINE_CACHEDSIZEDELEGATE_H
#define TESSARINE_CACHEDSIZEDELEGATE_H

#include "templates/rowtextmeasure.h"

#include <QFont>
#include <QHash>
#include <QSize>
#include <QStyledItemDelegate>

class QStyle;

// The standard delegate, remembering the size of each plain text row. A list
// lays out every shown row again whenever rows are shown or hidden; the size
// of a row with only a text depends on nothing but that text and the view's
// options, so each text is measured once while those stay the same.
// Texts can be measured ahead on worker threads; their rows then take the
// style's size for a text of that measure, once the style is seen to size
// rows as text measure plus fixed margins.
class CachedSizeDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CachedSizeDelegate(QObject *parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Forgets every size (the view's style or font changed).
    void clear();
    // Starts measuring the texts of rows about to be laid out in font.
    void measureAhead(const QStringList &texts, const QFont &font);
    // How many texts took their size from a measure ahead since the last clear.
    int sizedAhead() const { return aheadCount; }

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

    // A plain row's option as the standard size gives it to the style, for text.
    QStyleOptionViewItem textOption(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    QSize styleSize(QStyleOptionViewItem *option, const QString &text) const;
    bool sizesAsMeasured(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void takeMeasuredAhead(const QStyleOptionViewItem &option, const QModelIndex &index) const;

    mutable Context context;
    mutable bool hasContext = false;
    mutable QHash<QString, QSize> sizes;
    mutable RowTextMeasure ahead;
    // Whether the context was checked, and whether its sizes follow the measures.
    mutable bool checked = false;
    mutable bool measurable = false;
    // The style's size for each text measure met in the context.
    mutable QHash<quint64, QSize> sizeForMeasure;
    mutable int aheadCount = 0;
};

#endif
