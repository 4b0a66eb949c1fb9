// The list page's controllers: the library's list controller (rows) or cell-selection controller
// (cells), whose header and cell menus end with "More...", which opens the column chooser.
#pragma once

#include "OruCellSelectionController.h"
#include "OruListViewController.h"

template <class Base> class OruListPageController : public Base {
public:
    explicit OruListPageController(OruListView* list) : Base(list) {}

    HRESULT OnColHeaderContext(const OruString& column) override {
        HRESULT hr = Base::OnColHeaderContext(column);
        this->AddMoreMenu();
        return hr;
    }
    HRESULT OnCellContext(const OruBaseUnknown_var& obj, const OruString& column) override {
        HRESULT hr = Base::OnCellContext(obj, column);
        this->AddMoreMenu();
        return hr;
    }

protected:
    ~OruListPageController() override = default;
};
