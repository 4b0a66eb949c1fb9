// A whole file mapped into memory, for reading or for writing: its own path plus the mapped view.
//
// One object owns one view. The mapping is move-only: copying is not offered, and a move hands the
// view over, so no two objects ever unmap the same view.
//
// The view is the object's own copy of the file, read in when it is opened: another process that
// shrinks or rewrites the file afterwards changes nothing the view shows, and touching the view
// can never fault. A write view is written back to the file when it is unmapped (Close, Resize,
// an open or destruction); until then others see the file as it was. A read view is never larger
// than its file (a caller's size larger than the file fails, as does a file that shrinks while it
// is read in). Linux has no share modes: "not shared" opens take no lock.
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
    // Unmaps, then maps the own path again for writing with size bytes. E_FAIL when the view
    // could not be written back.
    HRESULT Resize(int size);
    // Unmaps the view, writing a write view back; the size stays. E_FAIL only when writing the
    // view back failed; S_OK otherwise, also when nothing is mapped.
    HRESULT Close();

    uint8_t* GetBuffer() const { return _view; }
    int GetSize() const { return _size; }

private:
    HRESULT Open(const OruFilePath& path, int write, int size);
    // False when a write view could not be written back.
    bool Unmap();

    uint8_t* _view = nullptr;
    int _size = 0;
    int _writeFd = -1; // the open file behind a write view
};
