// A list model of named rows ("R0", "R1", ...) whose labels, icons and styles a test shapes and
// whose calls it counts; a sort writes itself down and reverses the rows.
#pragma once

#include "OruListViewModel.h"
#include "OruTestObjects.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

class OruListView;

class OruTestListModel : public OruListViewModel {
    ORU_DECLARE_CLASS(OruTestListModel)
public:
    // Rows named "R0", "R1", ...
    explicit OruTestListModel(int rowCount);

    int GetItemCount(const OruBaseUnknown_var& parent) override;
    HRESULT GetItems(const OruBaseUnknown_var& parent, int first, int count,
                     OruListValOruBaseUnknown_var& items) override;
    // "<row name> <column>" unless label is set.
    OruUnicodeString GetLabel(const OruBaseUnknown_var& object, const OruString& column) override;
    OruUnicodeString GetIcon(const OruBaseUnknown_var& object, const OruString& column) override;
    int GetStyle(const OruBaseUnknown_var& object, const OruString& column) override;
    // Writes "<column> <direction>" down and reverses the rows.
    HRESULT Sort(const OruString& column, int direction) override;

    // The row of an object, -1 for none.
    int RowOf(const OruBaseUnknown_var& object) const;
    // The row's object dies: it is replaced by an object that answers no query, as one whose
    // component is gone.
    void Kill(int row);

    std::vector<OruBaseUnknown_var> rows;
    std::function<OruUnicodeString(int row, const std::string&column)> label, icon;
    std::function<int(int row, const std::string& column)> style;
    int itemCountCalls = 0, itemsCalls = 0;
    std::vector<int> itemsCounts; // the count of every GetItems
    std::set<int> rowsAskedAbout; // rows asked a label, icon or style
    std::vector<std::string> sorts;

protected:
    ~OruTestListModel() override = default;

private:
    void Asked(const OruBaseUnknown_var& object);
};

// Adds the columns the list tests show: A "Alpha" (80 pixels), B "Beta" (60) and C "Gamma" (100).
void OruTestAddColumns(OruListView* list);
