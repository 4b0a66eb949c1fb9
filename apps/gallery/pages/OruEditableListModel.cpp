/*
 * Holds a flat table of generated parts in memory and serves it to a list view, with editing
 * offered through two delegated interfaces. Each row keeps two sets of texts, the original and the
 * current: labels read the current one, SetLabel writes it, and the difference between the two is
 * what marks a cell as edited. Reverting copies original to current, committing copies current to
 * original. Every method that takes an object and a column resolves them through RowOf and
 * ColumnIndex, and checks both results before indexing.
 */
#include "OruEditableListModel.h"

#include "OruIColumnModel.h"
#include "OruIListComboEditModel.h"
#include "OruIListEditModel.h"
#include "OruListView.h"
#include "OruListViewSort.h"

#include <array>
#include <cstdio>

ORU_IMPLEMENT_CLASS(OruEditableListModel, OruListViewModel, "OruGallery");
ORU_DECLARE_DELEGATION(OruEditableListModel, OruIListEditModel,
                       OruIListEditModelDelegate<OruEditableListModel>);
ORU_DECLARE_DELEGATION(OruEditableListModel, OruIListComboEditModel,
                       OruIListComboEditModelDelegate<OruEditableListModel>);

namespace {
// The position in this table is the column number used throughout: 1 is Material, 2 Finish, 3
// Mass, 4 Id. Titles, widths and the cells of a row follow the same order, so a column moved here
// must move in all of them and in the number tests below.
const char* const kColumns[] = {"Part", "Material", "Finish", "Mass", "Id"};
const char* const kTitles[] = {"Part", "Material", "Finish", "Mass (g)", "Id"};
const int kWidths[] = {130, 100, 100, 80, 70};
const char* const kMaterials[] = {"Aluminium", "Brass", "Steel", "Titanium"};
const char* const kFinishes[] = {"Painted", "Polished", "Raw"};
const char* const kParts[] = {"Bolt", "Bracket", "Cover", "Flange",
                              "Gear", "Hinge",   "Nut",   "Shaft"};
} // namespace

// One part. It derives from OruBaseUnknown so that the list can carry rows as plain objects and
// RowOf can recognise them again.
class OruEditableListModel::Row : public OruBaseUnknown {
public:
    std::array<std::string, kColumnCount> original, current;

protected:
    ~Row() override = default;
};

OruEditableListModel::OruEditableListModel(int rowCount) {
    for (int i = 0; i < rowCount; ++i) {
        auto row = OruAdopt(new Row);
        char mass[16], id[16];
        // Masses spread over 20 to 499: row 13 gives 481 % 480 = 1, so 21.
        std::snprintf(mass, sizeof mass, "%d", 20 + (i * 37) % 480);
        std::snprintf(id, sizeof id, "P-%04d", 1001 + i);
        // Row 9 becomes "Bracket 2", Titanium, Painted, 353, P-1010. The steps 3 and 5 share no
        // factor with the table sizes 4 and 3, so all materials and finishes turn up.
        row->original = {std::string(kParts[i % 8]) + " " + std::to_string(i / 8 + 1),
                         kMaterials[(i * 3) % 4], kFinishes[(i * 5) % 3], mass, id};
        row->current = row->original;
        _rows.emplace_back(row.Get());
    }
}

const char* OruEditableListModel::ColumnName(int column) {
    return column >= 0 && column < kColumnCount ? kColumns[column] : "";
}

void OruEditableListModel::AddColumnsTo(OruIColumnModel* columns) {
    if (!columns)
        return;
    for (int c = 0; c < kColumnCount; ++c)
        columns->AddColumn(kColumns[c], kTitles[c], kWidths[c]);
}

// Matches the internal name exactly, not the title: "Mass" is found, "Mass (g)" gives -1.
int OruEditableListModel::ColumnIndex(const OruString& column) {
    for (int c = 0; c < kColumnCount; ++c)
        if (column.Std() == kColumns[c])
            return c;
    return -1;
}

OruEditableListModel::Row* OruEditableListModel::RowOf(const OruBaseUnknown_var& object) const {
    // Null for an empty reference and for an object that is not one of this model's rows, which
    // callers must test.
    return dynamic_cast<Row*>(object.Get());
}

int OruEditableListModel::GetItemCount(const OruBaseUnknown_var&) {
    // The parent is ignored, as the list has no levels.
    return static_cast<int>(_rows.size());
}

HRESULT OruEditableListModel::GetItems(const OruBaseUnknown_var&, int first, int count,
                                       OruListValOruBaseUnknown_var& items) {
    // The window is cut to the rows that exist: first -2 with count 5 yields rows 0, 1 and 2, and
    // a window past the end yields fewer or none, still with S_OK.
    for (int i = std::max(first, 0); i < first + count && i < static_cast<int>(_rows.size()); ++i)
        items.Append(_rows[static_cast<size_t>(i)]);
    return S_OK;
}

OruUnicodeString OruEditableListModel::GetLabel(const OruBaseUnknown_var& object,
                                                const OruString& column) {
    Row* row = RowOf(object);
    const int c = ColumnIndex(column);
    if (!row || c < 0)
        return OruUnicodeString();
    return OruUnicodeString(row->current[static_cast<size_t>(c)].c_str());
}

int OruEditableListModel::GetStyle(const OruBaseUnknown_var& object, const OruString& column) {
    const int c = ColumnIndex(column);
    int style = c == 3 ? 0x200 | OruListView::CellRightAligned : 0x100; // Mass is a number
    // An edited cell shows on a yellow background until reverted.
    Row* row = RowOf(object);
    // Compares texts rather than keeping a flag, so typing the original text back also clears the
    // mark.
    if (row && c >= 0 &&
        row->current[static_cast<size_t>(c)] != row->original[static_cast<size_t>(c)])
        style |= 0x08;
    return style;
}

HRESULT OruEditableListModel::Sort(const OruString& column, int direction) {
    if (ColumnIndex(column) < 0)
        return E_FAIL;
    OruIListViewModel_var self(this);
    OruListValOruBaseUnknown_var sorted;
    HRESULT hr = OruListViewSort::Sort(self, column, direction, sorted);
    // A failed sort returns before _rows is touched, so the old order survives.
    if (hr != S_OK && hr != S_FALSE)
        return hr;
    _rows.clear();
    // The sorted list counts from 1, unlike _rows.
    for (int i = 1; i <= sorted.Size(); ++i)
        _rows.push_back(sorted[i]);
    return S_OK;
}

HRESULT OruEditableListModel::SetLabel(const OruBaseUnknown_var& object, const OruString& column,
                                       const OruUnicodeString& text) {
    Row* row = RowOf(object);
    const int c = ColumnIndex(column);
    // IsEditable refuses the Id column, so ids stay as generated.
    if (!row || c < 0 || !IsEditable(object, column))
        return E_INVALIDARG;
    row->current[static_cast<size_t>(c)] = text.ToUTF8();
    return S_OK;
}

// Accepts any row without looking at it.
HRESULT OruEditableListModel::ValidateRow(const OruBaseUnknown_var&) { return S_OK; }

HRESULT OruEditableListModel::RevertRow(const OruBaseUnknown_var& object) {
    Row* row = RowOf(object);
    if (!row)
        return E_INVALIDARG;
    row->current = row->original;
    return S_OK;
}

HRESULT OruEditableListModel::RevertAll() {
    for (const auto& object : _rows)
        RevertRow(object);
    return S_OK;
}

// The current texts become the new base: edit marks vanish, and a later revert returns to these
// texts, not to the generated ones.
HRESULT OruEditableListModel::CommitAll() {
    for (const auto& object : _rows)
        if (Row* row = RowOf(object))
            row->original = row->current;
    return S_OK;
}

bool OruEditableListModel::IsEditable(const OruBaseUnknown_var& object, const OruString& column) {
    const int c = ColumnIndex(column);
    return RowOf(object) && c >= 0 && c != 4;
}

HRESULT OruEditableListModel::GetComboValues(const OruBaseUnknown_var&, const OruString& column,
                                             OruListValOruUnicodeString& values, int& editable) {
    // editable is 0 where only the listed values may be chosen and 1 where typed text is allowed
    // too. Other columns fail and leave both outputs as they were.
    const int c = ColumnIndex(column);
    if (c == 1) {
        for (const char* m : kMaterials)
            values.Append(OruUnicodeString(m));
        editable = 0;
        return S_OK;
    }
    if (c == 2) {
        for (const char* f : kFinishes)
            values.Append(OruUnicodeString(f));
        editable = 1;
        return S_OK;
    }
    return E_FAIL;
}

std::string OruEditableListModel::Describe() {
    std::string out;
    for (const auto& object : _rows) {
        Row* row = RowOf(object);
        if (!row)
            continue;
        for (int c = 0; c < kColumnCount; ++c) {
            const size_t i = static_cast<size_t>(c);
            // Row 0 with its material changed to Brass reads "Bolt 1 | Brass* | Painted | 20 |
            // P-1001".
            out += (c ? " | " : "") + row->current[i] +
                   (row->current[i] != row->original[i] ? "*" : "");
        }
        out += "\n";
    }
    return out;
}
