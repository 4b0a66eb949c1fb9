// A large list model for the gallery, the tests and the benchmarks: any number of rows up to
// 2,147,483,647 (10,000,000 by default) in eight columns (texts, right-aligned numbers, dates,
// icons, cells coloured by style bits and through OruIListColorModel). Rows are made on demand: a
// row object exists only while someone holds it, and the same row gives the same object while it
// lives. Sorting reorders an index array by a key computed per row, never by the texts.
#pragma once

#include "OruBaseUnknown_WR.h"
#include "OruIColumnModel.h"
#include "OruListViewModel.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class OruSampleListModel : public OruListViewModel {
    ORU_DECLARE_CLASS(OruSampleListModel)
public:
    static constexpr int kDefaultRowCount = 10000000;
    // A negative rowCount is taken as 0. Nothing per row is allocated here.
    explicit OruSampleListModel(int rowCount = kDefaultRowCount);

    // Appends the eight columns, with their titles and widths, to a column model.
    static void AddColumnsTo(OruIColumnModel* columns);

    // The id (0-based, in creation order) of a row object of this model, or -1.
    int GetRowId(const OruBaseUnknown_var& row) const;
    // Row objects alive now; stays small however many rows were shown.
    int CountLiveRows() const;

    // OruListViewModel. The parent is ignored: the list is flat.
    int GetItemCount(const OruBaseUnknown_var& parent) override;
    HRESULT GetItems(const OruBaseUnknown_var& parent, int first, int count,
                     OruListValOruBaseUnknown_var& items) override;
    OruUnicodeString GetLabel(const OruBaseUnknown_var& object, const OruString& column) override;
    OruUnicodeString GetIcon(const OruBaseUnknown_var& object, const OruString& column) override;
    int GetStyle(const OruBaseUnknown_var& object, const OruString& column) override;
    // Orders the rows as OruListViewSort would order their texts, rows that compare equal keeping
    // their current order; E_FAIL, changing nothing, for an unknown column.
    HRESULT Sort(const OruString& column, int direction) override;

    // OruIListColorModel, through its delegate: owners have their own text colours, and every
    // second owner a background; strong status cells get white text.
    HRESULT GetColorModelVersion(int& version);
    HRESULT GetCellTextColor(const OruBaseUnknown_var& object, const OruString& column, int& r,
                             int& g, int& b, int& a);
    HRESULT GetStyleTextColor(int style, int& r, int& g, int& b, int& a);
    HRESULT GetCellBackgroundColor(const OruBaseUnknown_var& object, const OruString& column,
                                   int& r, int& g, int& b, int& a);
    HRESULT GetStyleBackgroundColor(int style, int& r, int& g, int& b, int& a);

protected:
    ~OruSampleListModel() override = default;

private:
    OruBaseUnknown_var RowObject(int id);
    void ForgetDeadRows();
    int IdAt(int position) const {
        return _order.empty() ? position : _order[static_cast<size_t>(position)];
    }

    int _rowCount;
    int _nameDigits;
    std::vector<int32_t> _order; // id of each position; empty while in id order
    std::unordered_map<int, OruBaseUnknown_WR> _rows; // live row objects by id
    size_t _pruneAt = 1024;
};
