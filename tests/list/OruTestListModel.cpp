/*
 * Serves a fixed set of named objects as list rows and records what the view asks for. Labels,
 * icons and styles come from functions the test may set, with plain defaults otherwise. Rows are
 * known by object identity, so RowOf follows an object through a sort, while the name it was made
 * with stays the same.
 */
#include "OruTestListModel.h"

#include "OruListView.h"

#include <algorithm>

ORU_IMPLEMENT_CLASS(OruTestListModel, OruListViewModel, "OruTests");

namespace {
// An object whose component is gone: it answers no query.
class DeadObject : public OruBaseUnknown {
public:
    // Clears the output as well as failing, so a caller that skips the result code still gets
    // null.
    HRESULT QueryInterface(const OruGUID&, OruBaseUnknown** out) override {
        if (out)
            *out = nullptr;
        return E_NOINTERFACE;
    }

protected:
    ~DeadObject() override = default;
};

OruUnicodeString Text(const std::string& s) { return OruUnicodeString(s.c_str()); }
} // namespace

// Model ------------------------------------------------------------------------------------------

OruTestListModel::OruTestListModel(int rowCount) {
    for (int i = 0; i < rowCount; ++i)
        rows.push_back(OruAdopt(new OruTestObject(("R" + std::to_string(i)).c_str())));
}

int OruTestListModel::GetItemCount(const OruBaseUnknown_var&) {
    ++itemCountCalls;
    return static_cast<int>(rows.size());
}

HRESULT OruTestListModel::GetItems(const OruBaseUnknown_var&, int first, int count,
                                   OruListValOruBaseUnknown_var& items) {
    ++itemsCalls;
    // Notes the count asked for, not the number of rows handed out.
    itemsCounts.push_back(count);
    // Clips the window to the rows there are: first 18 and count 5 in a list of 20 give rows 18
    // and 19, and first -2 and count 3 give row 0. An empty window still returns S_OK.
    for (int i = std::max(first, 0); i < first + count && i < static_cast<int>(rows.size()); ++i)
        items.Append(rows[static_cast<size_t>(i)]);
    return S_OK;
}

// Compares pointers, so the old object of a killed row gives -1.
int OruTestListModel::RowOf(const OruBaseUnknown_var& object) const {
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Get() == object.Get())
            return static_cast<int>(i);
    return -1;
}

void OruTestListModel::Asked(const OruBaseUnknown_var& object) {
    // An object the model does not hold is entered as -1.
    rowsAskedAbout.insert(RowOf(object));
}

OruUnicodeString OruTestListModel::GetLabel(const OruBaseUnknown_var& object,
                                            const OruString& column) {
    Asked(object);
    if (label)
        return label(RowOf(object), column.Std());
    // Uses the object's own name: after a sort of 20 rows, the first line reads "R19 A".
    return Text(OruTestName(object) + " " + column.Std());
}

OruUnicodeString OruTestListModel::GetIcon(const OruBaseUnknown_var& object,
                                           const OruString& column) {
    Asked(object);
    return icon ? icon(RowOf(object), column.Std()) : OruUnicodeString();
}

int OruTestListModel::GetStyle(const OruBaseUnknown_var& object, const OruString& column) {
    Asked(object);
    return style ? style(RowOf(object), column.Std()) : 1;
}

HRESULT OruTestListModel::Sort(const OruString& column, int direction) {
    sorts.push_back(column.Std() + " " + std::to_string(direction));
    // Reverses whatever the column or direction, so a second sort brings back the first order.
    std::reverse(rows.begin(), rows.end());
    return S_OK;
}

// The row must exist, as the index is not checked. The number of rows stays the same.
void OruTestListModel::Kill(int row) { rows[static_cast<size_t>(row)] = OruAdopt(new DeadObject); }

void OruTestAddColumns(OruListView* list) {
    // The widths place A at 0 to 80, B at 80 to 140 and C at 140 to 240; fixtures that click at
    // fixed x positions rely on them.
    list->AddColumn("A", "Alpha", 80);
    list->AddColumn("B", "Beta", 60);
    list->AddColumn("C", "Gamma", 100);
}
