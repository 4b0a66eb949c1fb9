/*
 * Owns heap copies of file paths through the pointers in _items, with positions counted from 1.
 * Append makes the copy, the removers delete it, and copying a list duplicates each path, so two
 * lists never share an element.
 */
#include "OruListValOruFilePath.h"

OruListValOruFilePath::OruListValOruFilePath(int capacity) { _items.Reserve(capacity); }

OruListValOruFilePath::OruListValOruFilePath(const OruListValOruFilePath& other) {
    _items.Reserve(other.Size());
    for (int i = 1; i <= other.Size(); ++i)
        Append(other[i]);
}

OruListValOruFilePath& OruListValOruFilePath::operator=(const OruListValOruFilePath& other) {
    if (this != &other) {
        // The copy is complete before the old paths are deleted. The swap then hands it the
        // emptied storage, so its destructor frees none of the paths taken over here.
        OruListValOruFilePath copy(other);
        RemoveAll(KeepAllocation);
        std::swap(_items.Std(), copy._items.Std());
    }
    return *this;
}

OruListValOruFilePath::~OruListValOruFilePath() { RemoveAll(ReleaseAllocation); }

void OruListValOruFilePath::Append(const OruFilePath& path) {
    _items.Append(new OruFilePath(path));
}

void OruListValOruFilePath::RemovePosition(int position) {
    if (position < 1 || position > Size())
        return;
    // Deleted before the slot goes, as the slot holds the only pointer to the path.
    delete static_cast<OruFilePath*>(_items[position]);
    _items.RemovePosition(position);
}

void OruListValOruFilePath::RemoveAll(int memoryHandling) {
    // Last first, as the elements were appended.
    for (int i = Size(); i >= 1; --i)
        delete static_cast<OruFilePath*>(_items[i]);
    _items.RemoveAll();
    if (memoryHandling == ReleaseAllocation)
        _items.Std().shrink_to_fit();
}

OruFilePath& OruListValOruFilePath::operator[](int position) {
    return *static_cast<OruFilePath*>(_items[position]);
}

const OruFilePath& OruListValOruFilePath::operator[](int position) const {
    return *static_cast<const OruFilePath*>(_items[position]);
}

// Order counts: the same paths at other positions compare unequal.
bool OruListValOruFilePath::operator==(const OruListValOruFilePath& other) const {
    if (Size() != other.Size())
        return false;
    for (int i = 1; i <= Size(); ++i)
        if (!((*this)[i] == other[i]))
            return false;
    return true;
}
