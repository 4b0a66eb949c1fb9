// The delegate a speed-minded Qt user writes for a table of one-line cells: the cell's own
// background when it has one, the selection, the icon, the text cut to the cell with an ellipsis
// and drawn once at its baseline, left or right aligned as the model says; no text layout.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QStyledItemDelegate>

class OruBenchLightDelegate : public QStyledItemDelegate {
public:
    OruBenchLightDelegate(const QFont& font, int rowHeight, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QFontMetrics _metrics;
    int _rowHeight;
};
