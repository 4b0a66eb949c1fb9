/*
 * A 1-based list that owns its tree lines: each one is copied or moved to the heap on insertion,
 * and RemoveAll, which the destructor also calls, deletes them. The underlying collection holds
 * plain pointers, so ownership is kept by the methods here. Copying duplicates the lines, while
 * moving and swapping only exchange pointers.
 */
#include "OruListValOruTreeViewLine.h"

#include <cassert>
#include <memory>
#include <utility>

namespace {
// The range is checked by assert alone, so a build without asserts relies on the caller to pass 1
// to Size().
OruTreeViewLine* At(const OruRawCollPV& lines, int position) {
    assert(position >= 1 && position <= lines.Size());
    return static_cast<OruTreeViewLine*>(lines[position]);
}
} // namespace

OruListValOruTreeViewLine::OruListValOruTreeViewLine() = default;

OruListValOruTreeViewLine::OruListValOruTreeViewLine(int capacity) { _lines.Reserve(capacity); }

OruListValOruTreeViewLine::OruListValOruTreeViewLine(const OruListValOruTreeViewLine& other) {
    _lines.Reserve(other.Size());
    for (int i = 1; i <= other.Size(); ++i)
        Append(other[i]);
}

OruListValOruTreeViewLine::OruListValOruTreeViewLine(OruListValOruTreeViewLine&& other) noexcept {
    // This list is still empty here, so the swap leaves other empty.
    Swap(other);
}

OruListValOruTreeViewLine::~OruListValOruTreeViewLine() { RemoveAll(); }

OruListValOruTreeViewLine&
OruListValOruTreeViewLine::operator=(const OruListValOruTreeViewLine& other) {
    if (this != &other) {
        // Copy first: a failure half-way leaves this list as it was.
        OruListValOruTreeViewLine copy(other);
        Swap(copy);
    }
    return *this;
}

OruListValOruTreeViewLine&
OruListValOruTreeViewLine::operator=(OruListValOruTreeViewLine&& other) noexcept {
    if (this != &other) {
        // The lines held so far go first; after the swap other is therefore an empty list.
        RemoveAll();
        Swap(other);
    }
    return *this;
}

void OruListValOruTreeViewLine::AppendOwned(OruTreeViewLine* line) {
    // The line has an owner while the collection grows: if Append throws, it is deleted; once the
    // pointer is in the list, the list owns it.
    std::unique_ptr<OruTreeViewLine> owned(line);
    _lines.Append(owned.get());
    owned.release();
}

void OruListValOruTreeViewLine::Append(const OruTreeViewLine& line) {
    AppendOwned(new OruTreeViewLine(line));
}

void OruListValOruTreeViewLine::Append(OruTreeViewLine&& line) {
    AppendOwned(new OruTreeViewLine(std::move(line)));
}

HRESULT OruListValOruTreeViewLine::InsertAt(int position, const OruTreeViewLine& line) {
    // Size() + 1 is allowed and means the end: with 3 lines, 4 appends and 5 is refused.
    if (position < 1 || position > Size() + 1)
        return E_INVALIDARG;
    std::unique_ptr<OruTreeViewLine> owned(new OruTreeViewLine(line));
    _lines.InsertAt(position, owned.get());
    owned.release();
    return S_OK;
}

void OruListValOruTreeViewLine::RemoveAll(int memoryHandling) {
    // Last first, and each pointer out of the list before its line goes, so that nothing a
    // node's release may trigger sees a dangling entry.
    while (!_lines.IsEmpty()) {
        auto* line = static_cast<OruTreeViewLine*>(_lines[_lines.Size()]);
        _lines.Std().pop_back();
        delete line;
    }
    // A nonzero memoryHandling also gives back the pointer storage; zero keeps it for a list about
    // to be filled again.
    if (memoryHandling)
        _lines.Std().shrink_to_fit();
}

OruTreeViewLine& OruListValOruTreeViewLine::operator[](int position) {
    return *At(_lines, position);
}

const OruTreeViewLine& OruListValOruTreeViewLine::operator[](int position) const {
    return *At(_lines, position);
}

bool OruListValOruTreeViewLine::operator==(const OruListValOruTreeViewLine& other) const {
    if (this == &other)
        return true;
    if (Size() != other.Size())
        return false;
    for (int i = 1; i <= Size(); ++i)
        if ((*this)[i] != other[i])
            return false;
    return true;
}

void OruListValOruTreeViewLine::Swap(OruListValOruTreeViewLine& other) noexcept {
    // Lines stay at their addresses; only the pointer arrays change hands.
    _lines.Std().swap(other._lines.Std());
}
