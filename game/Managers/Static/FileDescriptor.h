#pragma once
// An open file descriptor that is closed when it goes out of scope (early returns and exceptions
// alike), for the data folder's own reads and writes.

#include <unistd.h>

#include <cerrno>
#include <utility>

namespace Oskelt {

class FileDescriptor {
public:
    /// Takes `fd` (may be negative: nothing to close).
    explicit FileDescriptor(int fd) : m_Fd(fd) {}
    ~FileDescriptor()
    {
        if (m_Fd >= 0)
            ::close(m_Fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    /// The descriptor.
    int Get() const { return m_Fd; }
    /// Closes now and reports the error of close, which can be the first sign of a failed write.
    int Close()
    {
        int result = ::close(std::exchange(m_Fd, -1));
        return result == 0 ? 0 : errno;
    }

private:
    int m_Fd;
};

}  // namespace Oskelt
