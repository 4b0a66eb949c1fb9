// A list of tree lines with positions from 1 to Size(). Each stored line is a heap copy that the
// list owns; copies of the list are deep.
#pragma once

#include "OruListVal.h"
#include "OruResult.h"
#include "OruTreeViewLine.h"
#include "OruViewExport.h"

class ORUVIEW_API OruListValOruTreeViewLine {
public:
    OruListValOruTreeViewLine();
    explicit OruListValOruTreeViewLine(int capacity);
    OruListValOruTreeViewLine(const OruListValOruTreeViewLine& other);
    // Takes the other list's lines over and leaves it empty.
    OruListValOruTreeViewLine(OruListValOruTreeViewLine&& other) noexcept;
    ~OruListValOruTreeViewLine();

    // Deep copy; assigning a list to itself changes nothing.
    OruListValOruTreeViewLine& operator=(const OruListValOruTreeViewLine& other);
    OruListValOruTreeViewLine& operator=(OruListValOruTreeViewLine&& other) noexcept;

    void Append(const OruTreeViewLine& line);
    void Append(OruTreeViewLine&& line);
    // Inserts a copy so that it ends at position (1..Size()+1); E_INVALIDARG, and nothing
    // inserted, for any other position.
    HRESULT InsertAt(int position, const OruTreeViewLine& line);
    // Deletes every line. With memoryHandling 0 the storage is kept for the next fill (the tree
    // refills its lines on every update); otherwise it is given back too.
    void RemoveAll(int memoryHandling = 1);

    int Size() const { return _lines.Size(); }
    int Capacity() const { return static_cast<int>(_lines.Std().capacity()); }
    // Position 1..Size(); any other position is a programming error.
    OruTreeViewLine& operator[](int position);
    const OruTreeViewLine& operator[](int position) const;

    // Same size and equal lines position by position (see OruTreeViewLine::operator==).
    bool operator==(const OruListValOruTreeViewLine& other) const;
    bool operator!=(const OruListValOruTreeViewLine& other) const { return !(*this == other); }

    void Swap(OruListValOruTreeViewLine& other) noexcept;

private:
    void AppendOwned(OruTreeViewLine* line);

    OruRawCollPV _lines; // OruTreeViewLine*, one owned heap copy each
};
