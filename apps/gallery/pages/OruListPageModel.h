// The list page's model: the sample list, timing each sort so that the page can show what a sort
// of its rows cost, and adding its own entries to the lists' context menus, which tell a column's
// name, a row's or a cell's text.
#pragma once

#include "OruSampleListModel.h"

#include <functional>
#include <string>

class OruDialog;

class OruListPageModel : public OruSampleListModel {
    ORU_DECLARE_CLASS(OruListPageModel)
public:
    explicit OruListPageModel(int rowCount) : OruSampleListModel(rowCount) {}

    HRESULT Sort(const OruString& column, int direction) override;

    // OruIListViewCtxMenuModel, through its delegate.
    HRESULT FillColumnHeaderMenu(const OruString& column, OruDialog*& menu);
    HRESULT FillRowHeaderMenu(const OruBaseUnknown_var& obj, OruDialog*& menu);
    HRESULT FillCellMenu(const OruBaseUnknown_var& obj, const OruString& column, OruDialog*& menu);

    // "Sorted on Size, descending, in 512 ms", empty before the first sort.
    const std::string& GetLastSort() const { return _lastSort; }
    // Called after each sort.
    std::function<void()> sorted;
    // Called with what a menu entry tells.
    std::function<void(const std::string&)> told;

protected:
    ~OruListPageModel() override = default;

private:
    void Tell(const std::string& text);
    // An entry of menu that tells text when chosen.
    void AddTellEntry(OruDialog* menu, const char* name, const char* title,
                      const std::string& text);

    std::string _lastSort;
};
