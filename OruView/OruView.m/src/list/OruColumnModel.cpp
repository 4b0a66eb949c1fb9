/*
 * Keeps a list's columns in display order, together with the sort definition, and converts them to
 * and from a one-line text. The model owns its items; their order in the vector is the column
 * order, and lookups by name take the first match. Serialize writes the version 2 text.
 * UnSerialize reads versions 1 and 2, and parses the whole text into a temporary layout before it
 * touches the model.
 */
#include "OruColumnModel.h"

#include "OruGuard.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <utility>

ORU_IMPLEMENT_CLASS(OruColumnModel, OruIColumnModel, ORUVIEW_FRAMEWORK);
ORU_DECLARE_DELEGATION(OruColumnModel, OruIColumnModel2, OruIColumnModel2Delegate<OruColumnModel>);

OruColumnModel::OruColumnModel() = default;

// A deep copy: each model owns its own items, so changing a width in one doesn't show in the
// other.
OruColumnModel::OruColumnModel(const OruColumnModel& other)
    : OruIColumnModel(), _sortColumn(other._sortColumn), _sortDirection(other._sortDirection) {
    _items.reserve(other._items.size());
    for (const auto& item : other._items)
        _items.push_back(std::make_unique<OruColumnModelItem>(*item));
}

OruColumnModel& OruColumnModel::operator=(const OruColumnModel& other) {
    if (this == &other)
        return *this;
    // Build the copy first, so that a failed copy leaves this model as it was.
    std::vector<std::unique_ptr<OruColumnModelItem>> items;
    items.reserve(other._items.size());
    for (const auto& item : other._items)
        items.push_back(std::make_unique<OruColumnModelItem>(*item));
    // The old items go to the local vector, which frees them on return.
    _items.swap(items);
    _sortColumn = other._sortColumn;
    _sortDirection = other._sortDirection;
    return *this;
}

OruColumnModel::~OruColumnModel() = default;

// Returns the first column of that name, or null. The item stays owned by the model, so the
// pointer is good until that column is removed or the model is assigned to; SetColumnOrder moves
// the owners and leaves the items where they are.
OruColumnModelItem* OruColumnModel::Find(const OruString& name) const {
    for (const auto& item : _items)
        if (item->GetName() == name)
            return item.get();
    return nullptr;
}

// Columns ---------------------------------------------------------------------------------------

HRESULT OruColumnModel::AddColumn(const OruString& column, const OruUnicodeString& title,
                                  int width) {
    return OruGuarded([&] {
        // A new column goes last and starts visible. The name isn't compared with those present,
        // so duplicates can exist, and Find then reaches the first one.
        _items.push_back(std::make_unique<OruColumnModelItem>(column, title, width, 1));
        return S_OK;
    });
}

HRESULT OruColumnModel::RemoveColumn(const OruString& column) {
    for (auto it = _items.begin(); it != _items.end(); ++it) {
        if ((*it)->GetName() == column) {
            _items.erase(it);
            // The erase invalidates the iterator, so the loop must stop here. One column is
            // removed per call, and an unknown name still gives S_OK.
            break;
        }
    }
    return S_OK;
}

int OruColumnModel::GetColumnWidth(const OruString& column) {
    OruColumnModelItem* item = Find(column);
    return item ? item->GetWidth() : 0;
}

// An unknown name is ignored and still gives S_OK, which lets UnSerialize apply a text that names
// columns this model doesn't have.
HRESULT OruColumnModel::SetColumnWidth(const OruString& column, int width) {
    if (OruColumnModelItem* item = Find(column))
        item->SetWidth(width);
    return S_OK;
}

OruUnicodeString OruColumnModel::GetColumnTitle(const OruString& column) {
    OruColumnModelItem* item = Find(column);
    return item ? item->GetTitle() : OruUnicodeString();
}

HRESULT OruColumnModel::SetVisible(const OruString& name, int visible) {
    if (OruColumnModelItem* item = Find(name))
        item->SetVisible(visible);
    return S_OK;
}

HRESULT OruColumnModel::HideColumn(const OruString& column) { return SetVisible(column, 0); }
HRESULT OruColumnModel::ShowColumn(const OruString& column) { return SetVisible(column, 1); }

// Adds names in column order, filtered by wantedVisible: 1 for shown columns, 0 for hidden ones, a
// negative value for both. The list isn't emptied first, so names already in it stay.
HRESULT OruColumnModel::AppendNames(OruListValOruString& names, int wantedVisible) const {
    return OruGuarded([&] {
        for (const auto& item : _items)
            if (wantedVisible < 0 || item->GetVisible() == wantedVisible)
                names.Append(item->GetName());
        return S_OK;
    });
}

HRESULT OruColumnModel::GetColumnOrder(OruListValOruString& order) { return AppendNames(order, 1); }
HRESULT OruColumnModel::GetHiddenColumns(OruListValOruString& columns) {
    return AppendNames(columns, 0);
}
HRESULT OruColumnModel::GetColumns(OruListValOruString& columns) {
    return AppendNames(columns, -1);
}

// Listed columns become visible in the given order, and the others follow, hidden, in their former
// relative order. With columns A, B, C and the order C, A, the result is C, A, then B hidden. An
// empty order hides all columns.
HRESULT OruColumnModel::SetColumnOrder(const OruListValOruString& order) {
    return OruGuarded([&] {
        std::vector<std::unique_ptr<OruColumnModelItem>> previous;
        previous.reserve(_items.size()); // nothing below allocates: no column can be lost
        previous.swap(_items);
        _items.reserve(previous.size());
        // Each listed name takes the first column of that name not placed yet, so that columns
        // sharing a name are all kept and none is placed twice.
        for (const OruString& name : order) {
            for (auto& item : previous) {
                // A placed column leaves a null pointer behind in previous, so the null test must
                // come before the name is read. A listed name with no column left is skipped.
                if (item && item->GetName() == name) {
                    item->SetVisible(1);
                    _items.push_back(std::move(item));
                    break;
                }
            }
        }
        for (auto& item : previous) {
            if (item) {
                item->SetVisible(0);
                _items.push_back(std::move(item));
            }
        }
        return S_OK;
    });
}

// The column isn't looked up and the direction isn't checked; both are stored as given.
HRESULT OruColumnModel::SetSortDefinition(const OruString& column, int direction) {
    return OruGuarded([&] {
        _sortColumn = column;
        _sortDirection = direction;
        return S_OK;
    });
}

HRESULT OruColumnModel::GetSortDefinition(OruString& column, int& direction) {
    return OruGuarded([&] {
        column = _sortColumn;
        direction = _sortDirection;
        return S_OK;
    });
}

// Layout text -----------------------------------------------------------------------------------

namespace {
constexpr const char* kLayoutTag = "OruColumnModel";

// The flag defaults to visible because a version 1 text carries none.
struct LayoutColumn {
    std::string name;
    int width = 0;
    int visible = 1;
};

struct Layout {
    int version = 0;
    std::string sortColumn;
    int direction = 0;
    std::vector<LayoutColumn> columns;
};

// A decimal int, with an optional minus sign and nothing else.
bool ReadInt(const std::string& text, int& value) {
    if (text.empty())
        return false;
    // A lone "-" gives start 1 and size 1, and is refused for having no digits.
    size_t start = text[0] == '-' ? 1 : 0;
    if (start == text.size())
        return false;
    // Checked by hand because strtoll would accept leading spaces, a plus sign and trailing text.
    for (size_t i = start; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    // strtoll sets errno on overflow but doesn't clear it on success, so an old ERANGE would
    // otherwise be taken for a failure here.
    errno = 0;
    long long v = std::strtoll(text.c_str(), nullptr, 10);
    // "2147483648" fits a long long but not an int, so the range test refuses it; a number too
    // long even for long long is caught by ERANGE.
    if (errno == ERANGE || v < INT32_MIN || v > INT32_MAX)
        return false;
    value = static_cast<int>(v);
    return true;
}

// The pieces between ":" with the empty ones dropped, except an empty sort column (the third
// piece, right after the tag and the version), which keeps its place so that the positions after
// it hold.
std::vector<std::string> SplitLayout(const std::string& text) {
    std::vector<std::string> pieces;
    size_t start = 0, index = 0;
    for (;; ++index) {
        size_t colon = text.find(':', start);
        std::string piece =
            text.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        // index counts the raw pieces and pieces.size() the kept ones; both are 2 just when the
        // tag and version came first with nothing dropped. "OruColumnModel:2::0:A:50:1" therefore
        // gives seven pieces, with an empty third one.
        if (!piece.empty() || (index == 2 && pieces.size() == 2))
            pieces.push_back(std::move(piece));
        if (colon == std::string::npos)
            return pieces;
        start = colon + 1;
    }
}

// True when the whole text reads: the tag, version 1 or 2, the sort definition, and whole
// columns with numeric widths (and, in version 2, a visible flag of 0 or 1).
bool ParseLayout(const std::string& text, Layout& layout) {
    std::vector<std::string> pieces = SplitLayout(text);
    // Six is the four header pieces plus the name and width of one version 1 column, so a header
    // alone is refused.
    if (pieces.size() < 6 || pieces[0] != kLayoutTag)
        return false;
    if (pieces[1] == "1")
        layout.version = 1;
    else if (pieces[1] == "2")
        layout.version = 2;
    else
        return false;
    size_t step = layout.version == 1 ? 2 : 3;
    // The pieces after the header must divide into whole columns. Two version 2 columns make 4 + 6
    // = 10 pieces, and 6 % 3 is 0; with one piece missing, 5 % 3 is 2 and the text is refused.
    if ((pieces.size() - 4) % step != 0 || !ReadInt(pieces[3], layout.direction))
        return false;
    layout.sortColumn = pieces[2];
    for (size_t p = 4; p < pieces.size(); p += step) {
        LayoutColumn column;
        column.name = pieces[p];
        // A failure here leaves the layout half filled, so callers must not use it after a false
        // return.
        if (!ReadInt(pieces[p + 1], column.width))
            return false;
        if (step == 3) {
            if (pieces[p + 2] != "0" && pieces[p + 2] != "1")
                return false;
            column.visible = pieces[p + 2] == "1" ? 1 : 0;
        }
        layout.columns.push_back(std::move(column));
    }
    return true;
}

// A ":" in a name would split it in two on reading, and an empty column name would be dropped and
// shift the pieces after it. An empty sort column is allowed because SplitLayout keeps its place.
bool IsWritableName(const OruString& name, bool mayBeEmpty) {
    return (mayBeEmpty || !name.IsEmpty()) && name.Search(":") < 0;
}
} // namespace

HRESULT OruColumnModel::Serialize(OruIColumnModel* model, OruUnicodeString& text) {
    return OruGuarded([&] {
        // Cleared first, so a refused model or name leaves an empty text and not the caller's old
        // one.
        text = OruUnicodeString();
        if (!model)
            return E_FAIL;
        OruString sortColumn;
        int direction = 0;
        model->GetSortDefinition(sortColumn, direction);
        if (!IsWritableName(sortColumn, true))
            return E_FAIL;
        // Names are appended as they are (not through a format), so that every byte is kept.
        std::string out =
            std::string(kLayoutTag) + ":2:" + sortColumn.Std() + ":" + std::to_string(direction);
        // Items can be read from an OruColumnModel alone; another implementation gets just the
        // header. A column "Name" of width 80, shown and sorted in direction 1, gives
        // "OruColumnModel:2:Name:1:Name:80:1".
        if (auto* own = dynamic_cast<OruColumnModel*>(model->GetIdentity())) {
            for (const auto& item : own->_items) {
                if (!IsWritableName(item->GetName(), false))
                    return E_FAIL;
                out += ":" + item->GetName().Std() + ":" + std::to_string(item->GetWidth()) + ":" +
                       std::to_string(item->GetVisible());
            }
        }
        text = OruUnicodeString(OruString(std::move(out)));
        return S_OK;
    });
}

HRESULT OruColumnModel::UnSerialize(OruIColumnModel* model, const OruUnicodeString& text) {
    return OruGuarded([&] {
        Layout layout;
        // The whole text must parse before the first change, so a malformed one leaves the model
        // untouched.
        if (!model || !ParseLayout(text.ToUTF8(), layout))
            return E_FAIL;
        for (const LayoutColumn& column : layout.columns)
            model->SetColumnWidth(OruString(column.name), column.width);
        OruIColumnModel2_var model2(model);
        // Hiding needs the second interface; a model without it still gets its widths and sort
        // definition. Columns flagged visible are left as they are, not shown.
        if (layout.version == 2 && model2)
            for (const LayoutColumn& column : layout.columns)
                if (column.visible == 0)
                    model2->HideColumn(OruString(column.name));
        model->SetSortDefinition(OruString(layout.sortColumn), layout.direction);
        return S_OK;
    });
}
