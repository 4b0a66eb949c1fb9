// The library's column model: the columns of a list in display order (hidden ones included), their
// widths and titles, and the list's sort definition. It is its own OruIColumnModel and answers
// OruIColumnModel2 through a delegate. A layout can be kept as one line of text (Serialize) and
// read back (UnSerialize).
#pragma once

#include "OruColumnModelItem.h"
#include "OruIColumnModel.h"
#include "OruIColumnModel2.h"
#include "OruViewExport.h"

#include <memory>
#include <vector>

class ORUVIEW_API OruColumnModel : public OruIColumnModel {
    ORU_DECLARE_CLASS(OruColumnModel)
public:
    // Empty: no column, not sorted, direction 0.
    OruColumnModel();
    // Copies the sort definition and every column, in order.
    OruColumnModel(const OruColumnModel& other);
    OruColumnModel& operator=(const OruColumnModel& other);

    // OruIColumnModel. Columns are found by name, the first match in order; an unknown name reads
    // as an empty title and a width of 0, and setting its width changes nothing.
    // The listed columns, each once and in the order given, are shown; every other column is
    // hidden and moves to the end, keeping its relative order. Names that are no column are
    // skipped. A name listed n times places the first n columns of that name.
    HRESULT SetColumnOrder(const OruListValOruString& order) override;
    // Appends the names of the shown columns, left to right.
    HRESULT GetColumnOrder(OruListValOruString& order) override;
    int GetColumnWidth(const OruString& column) override;
    HRESULT SetColumnWidth(const OruString& column, int width) override;
    OruUnicodeString GetColumnTitle(const OruString& column) override;
    // Direction 0 ascending, 1 descending; the column is not checked.
    HRESULT SetSortDefinition(const OruString& column, int direction) override;
    HRESULT GetSortDefinition(OruString& column, int& direction) override;
    // Appends a shown column at the right end; names are not checked for duplicates.
    HRESULT AddColumn(const OruString& column, const OruUnicodeString& title, int width) override;
    // Removes the first column of that name, if any.
    HRESULT RemoveColumn(const OruString& column) override;

    // OruIColumnModel2, through the delegate.
    virtual HRESULT HideColumn(const OruString& column);
    virtual HRESULT ShowColumn(const OruString& column);
    // Append the names of the hidden columns, or of all columns, in order.
    virtual HRESULT GetHiddenColumns(OruListValOruString& columns);
    virtual HRESULT GetColumns(OruListValOruString& columns);

    // The layout as "OruColumnModel:2:<sort column>:<direction>" followed, for an OruColumnModel,
    // by ":<name>:<width>:<visible>" for every column in order. E_FAIL with an empty text for a
    // null model, or when a name could not be read back (a column name that is empty or holds
    // ":", a sort column that holds ":").
    static HRESULT Serialize(OruIColumnModel* model, OruUnicodeString& text);
    // Applies a layout text of version 1 (name and width per column) or 2 (name, width and
    // visible flag): the widths, the hidden flags (version 2, through OruIColumnModel2; a column
    // marked 1 is not shown again) and the sort definition. The column order is not applied, and
    // columns absent from the text keep their state. E_FAIL, changing nothing, for a null model or
    // a text that does not read entirely.
    static HRESULT UnSerialize(OruIColumnModel* model, const OruUnicodeString& text);

protected:
    ~OruColumnModel() override;

private:
    OruColumnModelItem* Find(const OruString& name) const;
    HRESULT SetVisible(const OruString& name, int visible);
    HRESULT AppendNames(OruListValOruString& names, int wantedVisible) const;

    OruString _sortColumn;
    int _sortDirection = 0;
    std::vector<std::unique_ptr<OruColumnModelItem>> _items; // display order
};
