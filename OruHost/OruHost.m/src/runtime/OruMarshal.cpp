/*
 * Stores integers and byte strings as typed items and reads them back in the order they were put,
 * through the one cursor _read.
 */
#include "OruMarshal.h"

#include <cstring>

void OruMarshal::PutInt(int value) { _items.push_back(Item{Item::Int, value, {}}); }

void OruMarshal::PutCountedString(const char* data, int count) {
    if (count < 0)
        count = 0;
    _items.push_back(Item{Item::Bytes, count,
                          std::string(data ? data : "", data ? static_cast<size_t>(count) : 0)});
}

void OruMarshal::PutString(const char* text) {
    std::string s = text ? text : "";
    // The terminator is stored and counted: "ab" becomes 3 bytes.
    s.push_back('\0');
    _items.push_back(Item{Item::Bytes, static_cast<int>(s.size()), std::move(s)});
}

HRESULT OruMarshal::GetInt(int& value) {
    if (_read >= _items.size() || _items[_read].kind != Item::Int)
        return E_FAIL;
    value = _items[_read++].value;
    return S_OK;
}

HRESULT OruMarshal::GetCountedString(std::string& out, int maxCount) {
    if (_read >= _items.size() || _items[_read].kind != Item::Bytes)
        return E_FAIL;
    // The item is consumed before its size is checked, so a string that is too long is skipped,
    // while an item of the wrong kind stays next in line. A negative maxCount means no limit.
    const Item& item = _items[_read++];
    if (maxCount >= 0 && item.bytes.size() > static_cast<size_t>(maxCount))
        return E_FAIL;
    out = item.bytes;
    return S_OK;
}

HRESULT OruMarshal::GetString(std::string& out, int maxCount) {
    HRESULT hr = GetCountedString(out, maxCount);
    if (hr == S_OK && !out.empty() && out.back() == '\0')
        out.pop_back();
    return hr;
}
