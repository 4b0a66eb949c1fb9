// The sample list for Qt's QTableView: the same texts, icons, alignment and colours as the list
// view draws for the sample model, computed from the row alone, counting every call Qt makes.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QPixmap>

#include <map>
#include <string>

class OruBenchTableModel : public QAbstractTableModel {
public:
    explicit OruBenchTableModel(int rowCount);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    mutable long long calls = 0;

private:
    int _rowCount, _nameDigits;
    QColor _ownerColours[8];
    // Read on first use, as the list view's icons are.
    mutable std::map<std::string, QPixmap> _icons;
};
