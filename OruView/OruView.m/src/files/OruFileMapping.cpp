#include "OruFileMapping.h"

#include <climits>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {
// The file's size when it fits an int, 0 otherwise (or when it cannot be read).
int SizeOf(int fd) {
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > INT_MAX)
        return 0;
    return static_cast<int>(st.st_size);
}
} // namespace

OruFileMapping::OruFileMapping(const OruFilePath& path, int write, int size) {
    Open(path, write, size);
}

OruFileMapping::~OruFileMapping() { Unmap(); }

OruFileMapping::OruFileMapping(OruFileMapping&& other) noexcept
    : OruFilePath(other), _view(other._view), _size(other._size) {
    other._view = nullptr;
}

OruFileMapping& OruFileMapping::operator=(OruFileMapping&& other) noexcept {
    if (this != &other) {
        Unmap();
        OruFilePath::operator=(other);
        _view = std::exchange(other._view, nullptr);
        _size = other._size;
    }
    return *this;
}

void OruFileMapping::Unmap() {
    if (_view) {
        ::munmap(_view, static_cast<size_t>(_size));
        _view = nullptr;
    }
}

HRESULT OruFileMapping::Open(const OruFilePath& path, int write, int size) {
    Unmap();
    OruFilePath::operator=(path);
    _size = 0;
    if (size < 0)
        return E_FAIL;
    std::string system = ToSystemPath().Std();
    int fd = IsEmpty()
                 ? -1
                 : ::open(system.c_str(),
                          write ? (O_RDWR | O_CREAT | O_CLOEXEC) : (O_RDONLY | O_CLOEXEC), 0666);
    if (fd < 0) {
        _size = size;
        return E_FAIL;
    }
    int fileSize = SizeOf(fd);
    _size = size != 0 ? size : fileSize;
    bool fits = _size > 0;
    if (fits && write && fileSize < _size)
        fits = ::ftruncate(fd, _size) == 0;
    else if (fits && !write && fileSize < _size)
        fits = false; // a read view past the end of the file would fault
    if (fits) {
        void* view = ::mmap(nullptr, static_cast<size_t>(_size),
                            write ? (PROT_READ | PROT_WRITE) : PROT_READ, MAP_SHARED, fd, 0);
        if (view != MAP_FAILED)
            _view = static_cast<uint8_t*>(view);
    }
    ::close(fd);
    return _view ? S_OK : E_FAIL;
}

HRESULT OruFileMapping::OpenRead(const OruFilePath& path) { return Open(path, 0, 0); }

HRESULT OruFileMapping::OpenWrite(const OruFilePath& path, int size) { return Open(path, 1, size); }

HRESULT OruFileMapping::Resize(int size) {
    OruFilePath own = *this;
    Unmap();
    return OpenWrite(own, size);
}

HRESULT OruFileMapping::Close() {
    Unmap();
    return S_OK;
}
