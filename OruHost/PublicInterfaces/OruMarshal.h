// The marshal of a saved state: a sequence of typed items (ints and counted strings), written in
// order and read back in the same order. Reads are bounded: a read never goes past the data and a
// counted string longer than the caller's limit is refused.
#pragma once

#include "OruHostExport.h"
#include "OruResult.h"

#include <string>
#include <vector>

class ORUHOST_API OruMarshal {
public:
    struct Item {
        enum Kind { Int, Bytes } kind;
        int value;
        std::string bytes;
    };

    void PutInt(int value);
    // count bytes of data (a terminating NUL included when the caller counts it).
    void PutCountedString(const char* data, int count);
    // The string with its NUL, counted.
    void PutString(const char* text);

    // E_FAIL when the next item is missing or not an int (nothing is consumed).
    HRESULT GetInt(int& value);
    // The next counted string. E_FAIL when missing or not a string; when longer than maxCount the
    // item is skipped and E_FAIL returned, so reading can go on with the next one.
    HRESULT GetCountedString(std::string& out, int maxCount);
    // The same, with one trailing NUL removed.
    HRESULT GetString(std::string& out, int maxCount);

    bool AtEnd() const { return _read >= _items.size(); }
    size_t GetPosition() const { return _read; }
    void Rewind() { _read = 0; }
    const std::vector<Item>& Items() const { return _items; }
    void SetItems(std::vector<Item> items) {
        _items = std::move(items);
        _read = 0;
    }

private:
    std::vector<Item> _items;
    size_t _read = 0;
};
