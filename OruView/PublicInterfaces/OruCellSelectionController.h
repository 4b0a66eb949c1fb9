// A list controller that selects cells: the selected cells are the selected objects in the
// selected column, the pre-selected cell the pre-selected object in its column. Range clicks of
// the list controller apply (the rows of the range, in the clicked column). It answers
// OruICellSelectionController besides the list controller's interfaces.
#pragma once

#include "OruListVal.h"
#include "OruListViewController.h"
#include "OruString.h"
#include "OruViewExport.h"

class ORUVIEW_API OruCellSelectionController : public OruListViewController {
    ORU_DECLARE_CLASS(OruCellSelectionController)
public:
    explicit OruCellSelectionController(OruListView* view);

    // Virtual operations added, in slot order ---------------------------------------------------
    virtual int IsSelected(const OruBaseUnknown_var& obj, const OruString& column);
    virtual int IsPreSelected(const OruBaseUnknown_var& obj, const OruString& column);
    // Whether the column counts as holding a selected cell, for lowlighting (selectedColumns).
    virtual int ACellIsSelectedInTheColumn(const OruString& column);
    virtual HRESULT OnSelect(const OruBaseUnknown_var& obj, const OruString& column);
    // Moves the pre-selection to another cell; nothing while it stays in one.
    virtual HRESULT OnMoveOver(const OruBaseUnknown_var& obj, const OruString& column);
    virtual HRESULT GetSelectedCells(OruListValOruBaseUnknown_var& objects, OruString& column);

    HRESULT OnCellContext(const OruBaseUnknown_var& obj, const OruString& column) override;

    using OruListViewController::IsPreSelected;
    using OruListViewController::IsSelected;
    using OruListViewController::OnMoveOver;
    using OruListViewController::OnSelect;

    const OruString& GetSelectedColumn() const { return _selectedColumn; }
    const OruString& GetPreselectedColumn() const { return _preselectedColumn; }

protected:
    ~OruCellSelectionController() override = default;

    // Columns lowlit as holding a selected cell; the library never adds to them.
    OruListValOruString _selectedColumns;

private:
    OruString _selectedColumn;
    OruString _preselectedColumn;
};

using OruCellSelectionController_var = OruVar<OruCellSelectionController>;
