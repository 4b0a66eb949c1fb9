/*
 * Serves a flat list whose cells are computed from a row id, keeping an array of ids and weak
 * references to row objects but no texts. IdAt turns a position into an id, GetItems wraps that id
 * in a row object, and the label, icon, style and cell colour calls take the id back out with
 * GetRowId. Sort replaces only the array of ids, so row objects already handed out keep their
 * identity and content.
 */
#include "OruSampleListModel.h"

#include "OruGuard.h"
#include "OruIListColorModel.h"
#include "OruSampleCells.h"

#include <algorithm>
#include <cstdio>
#include <typeinfo>

ORU_IMPLEMENT_CLASS(OruSampleListModel, OruListViewModel, "OruSamples");
ORU_DECLARE_DELEGATION(OruSampleListModel, OruIListColorModel,
                       OruIListColorModelDelegate<OruSampleListModel>);

namespace {
// One row of the sample: its id and the model it belongs to (compared, never followed).
class OruSampleRow final : public OruBaseUnknown {
    ORU_DECLARE_CLASS(OruSampleRow)
public:
    OruSampleRow(const void* model, int id) : model(model), id(id) {}
    const void* const model;
    const int id;

protected:
    ~OruSampleRow() override = default;
};
ORU_IMPLEMENT_CLASS(OruSampleRow, OruBaseUnknown, "OruSamples");

// Every id of a non-negative int; the widest key (31 bits) still fits above it.
constexpr int kIdBits = 31;
constexpr uint64_t kIdMask = (uint64_t(1) << kIdBits) - 1;

// Sorts values on their bits kIdBits .. kIdBits + keyBits - 1, keeping the order of values whose
// bits there are equal (least significant digit first, 11 bits a pass).
void RadixSort(std::vector<uint64_t>& values, int keyBits) {
    constexpr int kDigitBits = 11;
    constexpr size_t kBuckets = size_t(1) << kDigitBits;
    std::vector<uint64_t> scratch(values.size());
    // A key of 31 bits takes three passes, at shifts 31, 42 and 53. Where the last digit reaches
    // past the key it reads zeros, as the packed values have no bits set there.
    for (int shift = kIdBits; shift < kIdBits + keyBits; shift += kDigitBits) {
        std::vector<size_t> start(kBuckets + 1, 0);
        // Counts land one slot above their digit, so that the sums below leave in start[d] the
        // number of values whose digit is less than d: counts 2, 0, 3 for digits 0, 1, 2 give
        // starts 0, 2, 2.
        for (uint64_t v : values)
            ++start[((v >> shift) & (kBuckets - 1)) + 1];
        for (size_t b = 1; b <= kBuckets; ++b)
            start[b] += start[b - 1];
        // Goes through the values in their present order and moves each start forward, so equal
        // digits stay in order; without that a pass would undo the one before.
        for (uint64_t v : values)
            scratch[start[(v >> shift) & (kBuckets - 1)]++] = v;
        values.swap(scratch);
    }
}
} // namespace

OruSampleListModel::OruSampleListModel(int rowCount) : _rowCount(std::max(rowCount, 0)) {
    char digits[16];
    // snprintf returns the length of the last id, so all names get one width: 10,000,000 rows end
    // at id 9999999 and need 7 digits, one row more needs 8. An empty list measures "0" and gets
    // 7.
    _nameDigits =
        std::max(7, std::snprintf(digits, sizeof digits, "%d", std::max(_rowCount - 1, 0)));
}

void OruSampleListModel::AddColumnsTo(OruIColumnModel* columns) {
    if (!columns)
        return;
    for (int c = 0; c < OruSampleCells::ColumnCount; ++c)
        columns->AddColumn(OruSampleCells::ColumnName(c), OruSampleCells::ColumnTitle(c),
                           OruSampleCells::ColumnWidth(c));
}

int OruSampleListModel::GetRowId(const OruBaseUnknown_var& row) const {
    // Asked for each cell several times: the exact type, final, checked without a dynamic_cast.
    OruBaseUnknown* identity = row ? row->GetIdentity() : nullptr;
    auto* own = identity && typeid(*identity) == typeid(OruSampleRow)
                    ? static_cast<OruSampleRow*>(identity)
                    : nullptr;
    // A row of another sample model is refused by its model pointer, even where its id would be in
    // range here.
    return own && own->model == this ? own->id : -1;
}

int OruSampleListModel::CountLiveRows() const {
    int alive = 0;
    for (const auto& entry : _rows)
        alive += entry.second.Get() ? 1 : 0;
    return alive;
}

// Rows ------------------------------------------------------------------------------------------

OruBaseUnknown_var OruSampleListModel::RowObject(int id) {
    // An entry whose row has died counts as absent and is overwritten below, so the table has at
    // most one entry per id.
    auto it = _rows.find(id);
    if (it != _rows.end() && it->second.Get())
        return OruBaseUnknown_var(it->second.Get());
    OruBaseUnknown_var row = OruAdopt<OruBaseUnknown>(new OruSampleRow(this, id));
    _rows[id] = row.Get();
    return row;
}

void OruSampleListModel::ForgetDeadRows() {
    // Dead entries are dropped once the table has doubled since the last time, so that the
    // table stays near the number of live rows at a constant cost per row made.
    if (_rows.size() < _pruneAt)
        return;
    for (auto it = _rows.begin(); it != _rows.end();)
        it = it->second.Get() ? std::next(it) : _rows.erase(it);
    // With 300 survivors the next sweep waits for 1024 entries, with 900 for 1800.
    _pruneAt = std::max<size_t>(1024, 2 * _rows.size());
}

int OruSampleListModel::GetItemCount(const OruBaseUnknown_var&) { return _rowCount; }

HRESULT OruSampleListModel::GetItems(const OruBaseUnknown_var&, int first, int count,
                                     OruListValOruBaseUnknown_var& items) {
    return OruGuarded([&] {
        // Clips the range to the rows there are: of 100 rows, first 95 and count 10 give 95 to 99,
        // first -5 and count 10 give 0 to 4. The sum is made in long long because it may pass the
        // int range.
        long long begin = std::max(first, 0);
        long long end = std::min<long long>(static_cast<long long>(first) + count, _rowCount);
        for (long long p = begin; p < end; ++p)
            items.Append(RowObject(IdAt(static_cast<int>(p))));
        ForgetDeadRows();
        return S_OK;
    });
}

OruUnicodeString OruSampleListModel::GetLabel(const OruBaseUnknown_var& object,
                                              const OruString& column) {
    int id = GetRowId(object);
    return id < 0 ? OruUnicodeString()
                  : OruSampleCells::Label(OruSampleCells::ColumnOf(column), id, _nameDigits);
}

OruUnicodeString OruSampleListModel::GetIcon(const OruBaseUnknown_var& object,
                                             const OruString& column) {
    int id = GetRowId(object);
    return id < 0 ? OruUnicodeString() : OruSampleCells::Icon(OruSampleCells::ColumnOf(column), id);
}

int OruSampleListModel::GetStyle(const OruBaseUnknown_var& object, const OruString& column) {
    int id = GetRowId(object);
    return id < 0 ? 1 : OruSampleCells::Style(OruSampleCells::ColumnOf(column), id);
}

HRESULT OruSampleListModel::Sort(const OruString& column, int direction) {
    int c = OruSampleCells::ColumnOf(column);
    if (c < 0)
        return E_FAIL;
    return OruGuarded([&] {
        // key | id, listed in the current order: the radix sort is stable, so rows with equal
        // keys keep the current order. Descending flips the key.
        int bits = OruSampleCells::KeyBits(c);
        // Within the key's bits the flip turns a key into the maximum minus the key: with 3 bits,
        // 2 becomes 5 and 5 becomes 2. Reversing the sorted rows instead would also reverse those
        // with equal keys.
        uint64_t flip = direction == 0 ? 0 : (uint64_t(1) << bits) - 1;
        std::vector<uint64_t> packed(static_cast<size_t>(_rowCount));
        for (int p = 0; p < _rowCount; ++p) {
            int id = IdAt(p);
            uint64_t key = OruSampleCells::SortKey(c, id) ^ flip;
            packed[static_cast<size_t>(p)] = key << kIdBits | static_cast<uint64_t>(id);
        }
        RadixSort(packed, bits);
        // Filled aside and swapped in last, so that an allocation that throws leaves the current
        // order in place.
        std::vector<int32_t> order(static_cast<size_t>(_rowCount));
        for (size_t i = 0; i < packed.size(); ++i)
            order[i] = static_cast<int32_t>(packed[i] & kIdMask);
        _order.swap(order);
        return S_OK;
    });
}

// Colours ---------------------------------------------------------------------------------------

namespace {
// Splits a 0xRRGGBB value into opaque channels: 0x1F5FBF gives 31, 95, 191 and alpha 255.
HRESULT SetColour(int rgb, int& r, int& g, int& b, int& a) {
    r = (rgb >> 16) & 0xFF;
    g = (rgb >> 8) & 0xFF;
    b = rgb & 0xFF;
    a = 255;
    return S_OK;
}
// Indexed by OwnerOf without a check, so it needs an entry for each value OwnerOf can return.
const int kOwnerTextColours[] = {0x1F5FBF, 0xB03A2E, 0x1E8449, 0x7D3C98,
                                 0xAF601A, 0x117A65, 0x884EA0, 0x2E4053};
// For the odd owners alone, at owner / 2: owners 1, 3, 5 and 7 take entries 0 to 3.
const int kOwnerBackgrounds[] = {0xD6EAF8, 0xFADBD8, 0xD5F5E3, 0xE8DAEF};
} // namespace

HRESULT OruSampleListModel::GetColorModelVersion(int& version) {
    version = 1;
    return S_OK;
}

HRESULT OruSampleListModel::GetCellTextColor(const OruBaseUnknown_var& object,
                                             const OruString& column, int& r, int& g, int& b,
                                             int& a) {
    int id = GetRowId(object);
    if (id < 0 || OruSampleCells::ColumnOf(column) != OruSampleCells::Owner)
        return E_FAIL;
    return SetColour(kOwnerTextColours[OruSampleCells::OwnerOf(id)], r, g, b, a);
}

HRESULT OruSampleListModel::GetCellBackgroundColor(const OruBaseUnknown_var& object,
                                                   const OruString& column, int& r, int& g, int& b,
                                                   int& a) {
    int id = GetRowId(object);
    if (id < 0 || OruSampleCells::ColumnOf(column) != OruSampleCells::Owner ||
        OruSampleCells::OwnerOf(id) % 2 == 0)
        return E_FAIL;
    return SetColour(kOwnerBackgrounds[OruSampleCells::OwnerOf(id) / 2], r, g, b, a);
}

HRESULT OruSampleListModel::GetStyleTextColor(int style, int& r, int& g, int& b, int& a) {
    if (!(style & 0x20))
        return E_FAIL;
    return SetColour(0xFFFFFF, r, g, b, a);
}

HRESULT OruSampleListModel::GetStyleBackgroundColor(int, int&, int&, int&, int&) { return E_FAIL; }
