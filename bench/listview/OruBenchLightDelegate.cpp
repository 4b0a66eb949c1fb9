/*
 * Paints a cell straight from the model's roles, in layers: the background, the icon, then the
 * text. Widths come from metrics made once from the constructor's font, but paint does not set a
 * font, so the painter must already carry that same font or the cut and the right alignment will
 * be off.
 */
#include "OruBenchLightDelegate.h"

#include <QPainter>
#include <QPixmap>

OruBenchLightDelegate::OruBenchLightDelegate(const QFont& font, int rowHeight, QObject* parent)
    : QStyledItemDelegate(parent), _metrics(font), _rowHeight(rowHeight) {}

void OruBenchLightDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    const QRect r = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    if (selected) {
        painter->fillRect(r, option.palette.brush(QPalette::Highlight));
    } else {
        const QVariant background = index.data(Qt::BackgroundRole);
        if (background.isValid())
            painter->fillRect(r, background.value<QColor>());
    }
    // With a cell at 100 and an icon 16 wide, the icon starts at 103 and the text at 120.
    int left = r.left() + 4;
    const QVariant decoration = index.data(Qt::DecorationRole);
    if (decoration.isValid()) {
        const QPixmap pixmap = decoration.value<QPixmap>();
        painter->drawPixmap(r.left() + 3, r.top() + (r.height() - pixmap.height()) / 2, pixmap);
        left += pixmap.width();
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return;
    // right() is the last pixel inside the cell. A cell 100 wide at 0 without an icon leaves 99 -
    // 3 - 4 = 92 pixels for the text.
    const QString shown = _metrics.elidedText(text, Qt::ElideRight, r.right() - 3 - left);
    int x = left;
    if (index.data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight)
        x = r.right() - 3 - _metrics.horizontalAdvance(shown);
    const QVariant foreground = index.data(Qt::ForegroundRole);
    painter->setPen(selected               ? option.palette.color(QPalette::HighlightedText)
                    : foreground.isValid() ? foreground.value<QColor>()
                                           : option.palette.color(QPalette::Text));
    // Centres the line: with a row of 20, a font height of 15 and an ascent of 12, the baseline is
    // 2 + 12 = 14 below the top.
    const int baseline = r.top() + (r.height() - _metrics.height()) / 2 + _metrics.ascent();
    painter->drawText(x, baseline, shown);
}

QSize OruBenchLightDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return QSize(100, _rowHeight);
}
