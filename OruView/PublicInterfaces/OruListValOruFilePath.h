// A list of paths, positions 1..Size(). It owns heap copies of its paths, kept on the host's raw
// pointer collection.
#pragma once

#include "OruViewExport.h"

#include "OruFilePath.h"
#include "OruListVal.h"

class ORUVIEW_API OruListValOruFilePath {
public:
    // What RemoveAll does with the storage of the pointers (the paths are always deleted).
    enum MemoryHandling { KeepAllocation = 0, ReleaseAllocation = 1 };

    OruListValOruFilePath() = default;
    explicit OruListValOruFilePath(int capacity);
    OruListValOruFilePath(const OruListValOruFilePath& other);
    OruListValOruFilePath& operator=(const OruListValOruFilePath& other);
    ~OruListValOruFilePath();

    // Appends a copy of path.
    void Append(const OruFilePath& path);
    void RemovePosition(int position);
    void RemoveAll(int memoryHandling = ReleaseAllocation);

    // Position 1..Size(); out of range is a programming error.
    OruFilePath& operator[](int position);
    const OruFilePath& operator[](int position) const;
    int Size() const { return _items.Size(); }

    // Same size and, position by position, equal ignoring case.
    bool operator==(const OruListValOruFilePath& other) const;
    bool operator!=(const OruListValOruFilePath& other) const { return !(*this == other); }

private:
    OruRawCollPV _items;
};
