/*
 * Answers Qt's questions about the sample list without storing any rows: the row number is the id
 * from which OruSampleCells gives label, icon and style. Only the owners' colours, fetched once by
 * the constructor, and the icons, loaded when first asked for, are kept. The overrides add to
 * calls before anything else, so questions that get an empty answer count too.
 */
#include "OruBenchTableModel.h"

#include "OruListViewColors.h"
#include "OruSampleCells.h"
#include "OruSampleListModel.h"

#include "OruEnvironment.h"
#include "OruQtStrings.h"

#include <algorithm>
#include <cstdio>

OruBenchTableModel::OruBenchTableModel(int rowCount) : _rowCount(rowCount) {
    char digits[16];
    // snprintf returns the length of the last id, and 7 is the least. With 10,000,001 rows the
    // last id is 10000000, so names get 8 digits; with no rows the id is taken as 0.
    _nameDigits =
        std::max(7, std::snprintf(digits, sizeof digits, "%d", std::max(rowCount - 1, 0)));
    // The owners' text colours as the sample model gives them.
    auto sample = OruAdopt(new OruSampleListModel(64));
    OruListValOruBaseUnknown_var rows;
    sample->GetItems(OruBaseUnknown_var(), 0, 64, rows);
    for (int id = 0; id < rows.Size(); ++id) {
        // The list counts from 1, so id 0 is at rows[1]. OwnerOf must stay below 8, the size of
        // _ownerColours, here and in data.
        int r = 0, g = 0, b = 0, a = 255;
        if (sample->GetCellTextColor(rows[id + 1], "Owner", r, g, b, a) == S_OK)
            _ownerColours[OruSampleCells::OwnerOf(id)] = QColor(r, g, b, a);
    }
}

int OruBenchTableModel::rowCount(const QModelIndex& parent) const {
    ++calls;
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : _rowCount;
}

int OruBenchTableModel::columnCount(const QModelIndex& parent) const {
    ++calls;
    return parent.isValid() ? 0 : OruSampleCells::ColumnCount;
}

QVariant OruBenchTableModel::data(const QModelIndex& index, int role) const {
    ++calls;
    const int column = index.column(), id = index.row();
    switch (role) {
    case Qt::DisplayRole:
        return OruQtStrings::ToQString(OruSampleCells::Label(column, id, _nameDigits));
    case Qt::DecorationRole: {
        const std::string name = OruSampleCells::Icon(column, id).ToUTF8();
        if (name.empty())
            return QVariant();
        // A file that cannot be read gives a null pixmap, which is kept as well, so the disk is
        // tried once for each name.
        auto it = _icons.find(name);
        if (it == _icons.end()) {
            const std::string path =
                OruGetResourceDirectory().Std() + "/graphic/icons/small/" + name + ".png";
            it = _icons.emplace(name, QPixmap(QString::fromStdString(path))).first;
        }
        return it->second;
    }
    case Qt::TextAlignmentRole:
        // Stored as an int so that a delegate can read it back with toInt.
        return (OruSampleCells::Style(column, id) & 0x800) ? int(Qt::AlignRight | Qt::AlignVCenter)
                                                           : int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole: {
        const int style = OruSampleCells::Style(column, id);
        // An invalid variant tells the delegate that the cell has no background of its own.
        if (!(style & OruListViewColors::ColourBits))
            return QVariant();
        OruListViewColors::Rgba c =
            OruListViewColors::StyleBackground(style, OruListViewColors::Lightens(style, 1, 1, 1));
        return QColor(c.r, c.g, c.b);
    }
    case Qt::ForegroundRole:
        // Tested first, so an owner cell keeps its owner's colour even when its style is Strong.
        if (column == OruSampleCells::Owner)
            return _ownerColours[OruSampleCells::OwnerOf(id)];
        if (OruSampleCells::Style(column, id) & OruListViewColors::Strong)
            return QColor(Qt::white);
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant OruBenchTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    ++calls;
    // The range check keeps ColumnTitle to columns that exist; vertical headers and other roles
    // get an empty answer.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < OruSampleCells::ColumnCount)
        return QString::fromUtf8(OruSampleCells::ColumnTitle(section));
    return QVariant();
}
