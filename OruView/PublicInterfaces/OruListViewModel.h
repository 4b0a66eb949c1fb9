// The base of the models that list views show. An application derives from it and gives the row
// count, the row objects and the cell texts; icons, styles and sorting have defaults. It answers
// OruIListViewModel (and so OruIObjectViewModel) through a delegate that calls these operations.
// A model that also gives colours declares the pair (its class, OruIListColorModel) with
// OruIListColorModelDelegate in its source.
#pragma once

#include "OruIListViewModel.h"
#include "OruViewExport.h"
#include "OruViewModel.h"

class ORUVIEW_API OruListViewModel : public OruViewModel {
    ORU_DECLARE_CLASS(OruListViewModel)
public:
    OruListViewModel() = default;

    // Rows under parent (the focused container, or an empty handle for the top level).
    virtual int GetItemCount(const OruBaseUnknown_var& parent) = 0;
    // Appends the objects of rows first .. first + count - 1 (rows from 0); nothing when count
    // is 0 or less.
    virtual HRESULT GetItems(const OruBaseUnknown_var& parent, int first, int count,
                             OruListValOruBaseUnknown_var& items) = 0;
    virtual OruUnicodeString GetLabel(const OruBaseUnknown_var& object,
                                      const OruString& column) = 0;
    // No icon: the empty name.
    virtual OruUnicodeString GetIcon(const OruBaseUnknown_var& object, const OruString& column);
    // Style bits of the cell (colours 0x02..0x20, sort kinds 0x80 date, 0x100 text, 0x200 number,
    // alignment 0x800, 0x1000000, 0x2000000); 1 here, which means nothing to the view.
    virtual int GetStyle(const OruBaseUnknown_var& object, const OruString& column);
    // Reorders the rows on column, direction 0 ascending, 1 descending; nothing here.
    virtual HRESULT Sort(const OruString& column, int direction);
    // Not part of the interface; nothing here.
    virtual HRESULT RemoveItem(const OruBaseUnknown_var& object);

protected:
    ~OruListViewModel() override = default;
};
