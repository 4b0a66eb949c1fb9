// The host's lists of values and of raw pointers. Positions run from 1 to Size(); 0 means
// "not found" where a position is returned.
#pragma once

#include "OruHostExport.h"
#include "OruString.h"
#include "OruUnicodeString.h"
#include "OruVar.h"

#include <algorithm>
#include <vector>

template <class T> class OruListVal {
public:
    OruListVal() = default;
    OruListVal(std::initializer_list<T> items) : _items(items) {}

    int Size() const { return static_cast<int>(_items.size()); }
    bool IsEmpty() const { return _items.empty(); }
    // Position 1..Size(); out of range is a programming error.
    T& operator[](int position) { return _items[static_cast<size_t>(position - 1)]; }
    const T& operator[](int position) const { return _items[static_cast<size_t>(position - 1)]; }

    void Append(const T& item) { _items.push_back(item); }
    void Append(T&& item) { _items.push_back(std::move(item)); }
    void Append(const OruListVal& other) {
        _items.insert(_items.end(), other._items.begin(), other._items.end());
    }
    // Inserts so that the item ends at position (1..Size()+1).
    void InsertAt(int position, const T& item) {
        position = std::clamp(position, 1, Size() + 1);
        _items.insert(_items.begin() + (position - 1), item);
    }
    // Position of the first equal item, or 0.
    int Locate(const T& item, int from = 1) const {
        for (int i = std::max(from, 1); i <= Size(); ++i)
            if (_items[static_cast<size_t>(i - 1)] == item)
                return i;
        return 0;
    }
    void RemovePosition(int position) {
        if (position >= 1 && position <= Size())
            _items.erase(_items.begin() + (position - 1));
    }
    // Removes the first equal item; returns its former position or 0.
    int RemoveValue(const T& item) {
        int p = Locate(item);
        RemovePosition(p);
        return p;
    }
    void RemoveAll() { _items.clear(); }
    void Reserve(int count) { _items.reserve(static_cast<size_t>(std::max(count, 0))); }
    void Swap(int a, int b) { std::swap((*this)[a], (*this)[b]); }

    typename std::vector<T>::iterator begin() { return _items.begin(); }
    typename std::vector<T>::iterator end() { return _items.end(); }
    typename std::vector<T>::const_iterator begin() const { return _items.begin(); }
    typename std::vector<T>::const_iterator end() const { return _items.end(); }
    std::vector<T>& Std() { return _items; }
    const std::vector<T>& Std() const { return _items; }

    friend bool operator==(const OruListVal& a, const OruListVal& b) {
        return a._items == b._items;
    }
    friend bool operator!=(const OruListVal& a, const OruListVal& b) {
        return a._items != b._items;
    }

private:
    std::vector<T> _items;
};

using OruListValOruString = OruListVal<OruString>;
using OruListValOruUnicodeString = OruListVal<OruUnicodeString>;
using OruListValOruBaseUnknown_var = OruListVal<OruBaseUnknown_var>;
using OruListValInt = OruListVal<int>;
using OruListValFloat = OruListVal<float>;

// A list of raw pointers, owning nothing.
using OruRawCollPV = OruListVal<void*>;
template <class T> using OruListPtr = OruListVal<T*>;
