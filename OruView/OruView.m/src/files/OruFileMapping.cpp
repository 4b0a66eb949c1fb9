#include "OruFileMapping.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

// The view is the process's own copy of the file, read with pread, not a mapping of the file's
// pages: a shared or private mapping faults (SIGBUS) when another process shrinks the file under
// it, and a signal handler cannot make an arbitrary reader of the buffer recover. A copy keeps
// the bytes as they were when opened whatever happens to the file afterwards.
namespace {
// The file's size when it fits an int, 0 otherwise (or when it cannot be read).
int SizeOf(int fd) {
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > INT_MAX)
        return 0;
    return static_cast<int>(st.st_size);
}

// Reads (or writes) size bytes from offset 0; false when the file holds fewer (it shrank) or the
// transfer fails.
bool TransferAll(int fd, uint8_t* buffer, size_t size, bool write) {
    size_t done = 0;
    while (done < size) {
        const off_t at = static_cast<off_t>(done);
        ssize_t n = write ? ::pwrite(fd, buffer + done, size - done, at)
                          : ::pread(fd, buffer + done, size - done, at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}
} // namespace

OruFileMapping::OruFileMapping(const OruFilePath& path, int write, int size) {
    Open(path, write, size);
}

OruFileMapping::~OruFileMapping() { Unmap(); }

OruFileMapping::OruFileMapping(OruFileMapping&& other) noexcept
    : OruFilePath(other), _view(std::exchange(other._view, nullptr)), _size(other._size),
      _writeFd(std::exchange(other._writeFd, -1)) {}

OruFileMapping& OruFileMapping::operator=(OruFileMapping&& other) noexcept {
    if (this != &other) {
        Unmap();
        OruFilePath::operator=(other);
        _view = std::exchange(other._view, nullptr);
        _size = other._size;
        _writeFd = std::exchange(other._writeFd, -1);
    }
    return *this;
}

bool OruFileMapping::Unmap() {
    bool written = true;
    if (_writeFd >= 0) {
        written = !_view || TransferAll(_writeFd, _view, static_cast<size_t>(_size), true);
        written = ::close(_writeFd) == 0 && written;
        _writeFd = -1;
    }
    std::free(_view);
    _view = nullptr;
    return written;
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
    bool fits = _size > 0 && (write || fileSize >= _size);
    if (fits && write && fileSize < _size)
        fits = ::ftruncate(fd, _size) == 0;
    if (fits)
        _view = static_cast<uint8_t*>(std::calloc(static_cast<size_t>(_size), 1));
    // A file that shrank since its size was taken fails rather than giving a short view.
    if (_view && !TransferAll(fd, _view, static_cast<size_t>(_size), false)) {
        std::free(_view);
        _view = nullptr;
    }
    if (_view && write)
        _writeFd = fd; // kept to write the view back when it is unmapped
    else
        ::close(fd);
    return _view ? S_OK : E_FAIL;
}

HRESULT OruFileMapping::OpenRead(const OruFilePath& path) { return Open(path, 0, 0); }

HRESULT OruFileMapping::OpenWrite(const OruFilePath& path, int size) { return Open(path, 1, size); }

HRESULT OruFileMapping::Resize(int size) {
    OruFilePath own = *this;
    if (!Unmap())
        return E_FAIL;
    return OpenWrite(own, size);
}

HRESULT OruFileMapping::Close() { return Unmap() ? S_OK : E_FAIL; }
