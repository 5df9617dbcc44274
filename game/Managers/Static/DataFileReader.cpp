/*
 * Opens a data file once and does all checks and reads through that one descriptor, so the file
 * that was checked is the file that is read. Outcomes split three ways: null for a missing file,
 * DamagedDataFileError for something that is no acceptable file, and std::system_error for other
 * failures.
 */
#include "game/Managers/Static/DataFileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "game/Managers/Static/FileDescriptor.h"
#include "platform/Strings/Numbers.h"

namespace Oskelt {
namespace {

[[noreturn]] void ThrowDamaged(const std::filesystem::path& file, const std::string& why)
{
    throw DamagedDataFileError(file.string() + " " + why);
}

}  // namespace

Platform::NullableString ReadDataFile(const std::filesystem::path& file)
{
    // Non-blocking, so that a pipe or a device where a file belongs cannot hold the open.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // Saved at once, because later library calls may overwrite errno.
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return nullptr;
        // These codes mean that something stands there but cannot be opened as a file. A folder
        // normally opens read-only without error and is caught by the S_ISREG check below.
        if (error == ELOOP || error == EISDIR || error == ENXIO || error == EWOULDBLOCK)
            ThrowDamaged(file, "cannot be opened as a file (" + std::generic_category().message(error) + ")");
        throw std::system_error(error, std::generic_category(), "open " + file.string());
    }
    const FileDescriptor descriptor(fd);
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        throw std::system_error(errno, std::generic_category(), "stat " + file.string());
    if (!S_ISREG(status.st_mode))
        ThrowDamaged(file, "is not a regular file");
    if (static_cast<std::uint64_t>(status.st_size) > c_MaxDataFileSize)
        ThrowDamaged(file, "is larger than " + Platform::FormatInt(c_MaxDataFileSize >> 20) + " MiB");
    std::string text;
    text.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[64 * 1024];
    // A read may return fewer bytes than asked for, so only a count of 0 ends the loop, and a read
    // interrupted by a signal is repeated. The size is checked after each chunk, so text never
    // exceeds the cap by more than one buffer of 65,536 bytes.
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            throw std::system_error(errno, std::generic_category(), "read " + file.string());
        }
        if (count == 0)
            break;
        text.append(buffer, static_cast<std::size_t>(count));
        if (text.size() > c_MaxDataFileSize)  // it grows while being read
            ThrowDamaged(file, "is larger than " + Platform::FormatInt(c_MaxDataFileSize >> 20) + " MiB");
    }
    return text;
}

}  // namespace Oskelt
