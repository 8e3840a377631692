/*
 * Answers size hints from a cache keyed by row text, valid for one context of font, style, state
 * and other options. A lookup first drops the cache if the context differs, then tries the text,
 * then takes over texts measured ahead in the same font, and at last asks the standard delegate.
 * Measures made ahead are used once a set of reference texts shows that the style adds one fixed
 * margin to them. The caches are mutable because size hints are asked for through a const method.
 */
#include "templates/cachedsizedelegate.h"

#include <QApplication>
#include <QStyle>

namespace {

// Beyond this many texts the cache starts again rather than grow.
const int MAX_SIZES = 200000;

// Width goes into the upper 32 bits and height into the lower, so 3 by 5 gives 0x0000000300000005.
// The cast through quint32 keeps a negative height from spreading its sign over the width.
quint64 measureKey(const QSize &size)
{
    return (quint64(quint32(size.width())) << 32) | quint32(size.height());
}

// Texts whose sizes must follow their measures by one fixed margin for
// measures to be used: scripts, fallback fonts, kerning, line breaks, tabs,
// short and long lines.
QStringList referenceTexts()
{
    return {QStringLiteral("春风明月夜色"),
            QStringLiteral("AVAWAY To Ty"),
            QStringLiteral("春风 ab12 明月"),
            QString::fromUtf8("\xF0\xA0\x80\x80\xF0\xAA\x9A\xB2"),
            QStringLiteral("一行\n第二行\n3"),
            QStringLiteral("a\tb\t春"),
            QStringLiteral("i"),
            QString(160, QChar(0x6C34)) + QStringLiteral(" wide line")};
}

} // namespace

CachedSizeDelegate::CachedSizeDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

bool CachedSizeDelegate::Context::operator==(const Context &other) const
{
    return style == other.style && features == other.features && state == other.state
           && direction == other.direction && decorationSize == other.decorationSize && font == other.font;
}

QSize CachedSizeDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QVariant display = index.data(Qt::DisplayRole);
    // Only a row with a text and nothing else that sizes it is remembered;
    // wrapped text depends on the row's width. An empty text is left to the
    // standard size (a null and an empty text may differ).
    const bool plain = display.userType() == QMetaType::QString
                       && !(option.features & QStyleOptionViewItem::WrapText)
                       && !index.data(Qt::SizeHintRole).isValid() && !index.data(Qt::FontRole).isValid()
                       && !index.data(Qt::DecorationRole).isValid() && !index.data(Qt::CheckStateRole).isValid();
    // A row that is not plain gets an empty text here, so it leaves by the same standard path as a
    // truly empty one and never touches the cache.
    const QString text = plain ? display.toString() : QString();
    if (text.isEmpty())
        return QStyledItemDelegate::sizeHint(option, index);

    Context current;
    current.font = option.font;
    current.decorationSize = option.decorationSize;
    current.features = option.features;
    current.state = option.state;
    current.direction = option.direction;
    current.style = option.widget ? option.widget->style() : QApplication::style();
    // The margin check belongs to a context as much as the sizes do, so it has to run again after
    // a change.
    if (!hasContext || !(current == context)) {
        sizes.clear();
        sizeForMeasure.clear();
        checked = false;
        context = current;
        hasContext = true;
    }

    auto found = sizes.constFind(text);
    if (found != sizes.constEnd())
        return *found;
    if (ahead.isRunning()) {
        if (ahead.font() == option.font) {
            if (!checked) {
                measurable = sizesAsMeasured(option, index);
                checked = true;
            }
            if (measurable)
                takeMeasuredAhead(option, index);
        }
        // Reached whether the measures were taken, were made in another font or did not fit the
        // style.
        ahead.cancel();
        // The take may have inserted this very text, and inserting invalidates the earlier
        // iterator, so the lookup is repeated.
        found = sizes.constFind(text);
        if (found != sizes.constEnd())
            return *found;
    }
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    // The size is already computed, so after the cache is emptied this text becomes its first
    // entry.
    if (sizes.size() >= MAX_SIZES)
        sizes.clear();
    sizes.insert(text, size);
    return size;
}

QStyleOptionViewItem CachedSizeDelegate::textOption(const QStyleOptionViewItem &option,
                                                    const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // Set by hand so that the style counts the text which styleSize puts into the option
    // afterwards.
    opt.features |= QStyleOptionViewItem::HasDisplay;
    return opt;
}

// Overwrites the text of the caller's option, which lets one prepared option serve many texts in
// turn.
QSize CachedSizeDelegate::styleSize(QStyleOptionViewItem *option, const QString &text) const
{
    option->text = displayText(text, option->locale);
    const QWidget *widget = option->widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    return style->sizeFromContents(QStyle::CT_ItemViewItem, option, QSize(), widget);
}

bool CachedSizeDelegate::sizesAsMeasured(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = textOption(option, index);
    // If filling in the option changed the font, measures made in option.font would say nothing
    // about this row.
    if (opt.font != option.font)
        return false;
    bool first = true;
    QSize margin;
    const QStringList references = referenceTexts();
    for (const QString &reference : references) {
        const QSize measured = RowTextMeasure::measure(RowTextMeasure::shownText(reference), option.font);
        const QSize size = styleSize(&opt, reference);
        // The references also seed the map that takeMeasuredAhead reads.
        sizeForMeasure.insert(measureKey(measured), size);
        // A first text measured 40 by 16 and sized 46 by 18 fixes the margin at 6 by 2; one
        // measured 100 by 16 must then be sized 106 by 18, or the check fails.
        if (first)
            margin = size - measured;
        else if (size - measured != margin)
            return false;
        first = false;
    }
    return true;
}

void CachedSizeDelegate::takeMeasuredAhead(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStringList texts;
    QVector<QSize> measures;
    ahead.take(&texts, &measures);
    QStyleOptionViewItem opt = textOption(option, index);
    // Stops at the limit instead of emptying the cache; texts left over are sized when their rows
    // ask.
    for (int i = 0; i < texts.size() && sizes.size() < MAX_SIZES; ++i) {
        const QString &text = texts.at(i);
        if (text.isEmpty())
            continue;
        // Texts of equal measure share one call to the style, which is the costly part of this
        // loop.
        const quint64 key = measureKey(measures.at(i));
        auto size = sizeForMeasure.constFind(key);
        if (size == sizeForMeasure.constEnd())
            size = sizeForMeasure.insert(key, styleSize(&opt, text));
        sizes.insert(text, *size);
        ++aheadCount;
    }
}

void CachedSizeDelegate::measureAhead(const QStringList &texts, const QFont &font)
{
    if (ahead.isMeasuring(texts, font))
        return;
    // Without a context, or in another font, the remembered sizes do not apply to these rows, so
    // the whole list is measured.
    if (!hasContext || context.font != font) {
        ahead.start(texts, font);
        return;
    }
    // Rows shown before in this font need no measure.
    QStringList unknown;
    for (const QString &text : texts) {
        if (!sizes.contains(text))
            unknown << text;
    }
    if (unknown.isEmpty())
        ahead.cancel();
    else
        ahead.start(unknown, font);
}

// The measuring ahead is left alone; if its results are taken later, the style is checked again
// first because checked is false.
void CachedSizeDelegate::clear()
{
    sizes.clear();
    sizeForMeasure.clear();
    checked = false;
    hasContext = false;
    aheadCount = 0;
}
