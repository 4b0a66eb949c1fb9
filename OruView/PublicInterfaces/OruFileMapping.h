// A whole file mapped into memory, for reading or for writing: its own path plus the mapped view.
//
// One object owns one view. The mapping is move-only: copying is not offered, and a move hands the
// view over, so no two objects ever unmap the same view.
//
// On this platform the file is closed right after mapping and the view stays valid until it is
// unmapped. Linux has no share modes: "not shared" opens take no lock. A read mapping never
// reaches past the end of its file (a caller's size larger than the file fails), so reading the
// view cannot fault.
#pragma once

#include "OruViewExport.h"

#include "OruFilePath.h"
#include "OruResult.h"

#include <cstdint>

class ORUVIEW_API OruFileMapping : public OruFilePath {
public:
    OruFileMapping() = default;
    // Opens path for writing (write non-zero) or reading, with size bytes (0: the file's size).
    OruFileMapping(const OruFilePath& path, int write, int size);
    ~OruFileMapping();
    OruFileMapping(const OruFileMapping&) = delete;
    OruFileMapping& operator=(const OruFileMapping&) = delete;
    OruFileMapping(OruFileMapping&& other) noexcept;
    OruFileMapping& operator=(OruFileMapping&& other) noexcept;

    // Maps the existing file read-only. E_FAIL for an empty or unreadable file.
    HRESULT OpenRead(const OruFilePath& path);
    // Maps size bytes read-write (0: the file's current size), creating the file when missing and
    // enlarging it to size when smaller. E_FAIL when the size is 0 or no view could be made.
    HRESULT OpenWrite(const OruFilePath& path, int size);
    // Unmaps, then maps the own path again for writing with size bytes.
    HRESULT Resize(int size);
    // Unmaps the view; the size stays. Always S_OK.
    HRESULT Close();

    uint8_t* GetBuffer() const { return _view; }
    int GetSize() const { return _size; }

private:
    HRESULT Open(const OruFilePath& path, int write, int size);
    void Unmap();

    uint8_t* _view = nullptr;
    int _size = 0;
};
