#include "templates/cachedsizedelegate.h"

#include <QApplication>
#include <QStyle>

namespace {

// Beyond this many texts the cache starts again rather than grow.
const int MAX_SIZES = 200000;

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
    // wrapped text depends on the row's width.
    const bool plain = display.userType() == QMetaType::QString
                       && !(option.features & QStyleOptionViewItem::WrapText)
                       && !index.data(Qt::SizeHintRole).isValid() && !index.data(Qt::FontRole).isValid()
                       && !index.data(Qt::DecorationRole).isValid() && !index.data(Qt::CheckStateRole).isValid();
    if (!plain)
        return QStyledItemDelegate::sizeHint(option, index);

    Context current;
    current.font = option.font;
    current.decorationSize = option.decorationSize;
    current.features = option.features;
    current.state = option.state;
    current.direction = option.direction;
    current.style = option.widget ? option.widget->style() : QApplication::style();
    if (!hasContext || !(current == context)) {
        sizes.clear();
        context = current;
        hasContext = true;
    }

    const QString text = display.toString();
    const auto found = sizes.constFind(text);
    if (found != sizes.constEnd())
        return *found;
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (sizes.size() >= MAX_SIZES)
        sizes.clear();
    sizes.insert(text, size);
    return size;
}

void CachedSizeDelegate::clear()
{
    sizes.clear();
    hasContext = false;
}
