/*
 * Replaces whole files through a temporary file in the same folder, so that the final rename stays
 * on one file system and swaps the name in one step. The order is what protects the data: write,
 * flush and close the temporary file, clear a folder out of the way, rename, then flush the
 * folder. An error before the rename removes the temporary file and is thrown on. Setting a
 * damaged file aside uses the same naming and folder flush.
 */
#include "game/Managers/Static/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>
#include <system_error>
#include <utility>

#include "game/Managers/Static/FileDescriptor.h"
#include "platform/Core/Log.h"

namespace Oskelt {
namespace {

std::function<void(AtomicWriteStage, const std::filesystem::path&)>& FaultHook()
{
    // Empty until a hook is installed; RunHook then skips the call, since calling an empty
    // std::function would throw.
    static std::function<void(AtomicWriteStage, const std::filesystem::path&)> hook;
    return hook;
}

[[noreturn]] void ThrowErrno(int error, const std::string& what, const std::filesystem::path& path)
{
    throw std::system_error(error, std::generic_category(), what + " " + path.string());
}

void WriteAll(int fd, const char* data, size_t size, const std::filesystem::path& path)
{
    // write() may take fewer bytes than asked: of 10 bytes it may take 4, and the next round then
    // offers the other 6. A signal that arrives before anything is written (EINTR) is simply tried
    // again.
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            ThrowErrno(errno, "write", path);
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
}

std::filesystem::path FolderOf(const std::filesystem::path& file)
{
    // A bare name such as "a.json" has an empty parent path, which open() would refuse; "." names
    // the same folder.
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

void RunHook(AtomicWriteStage stage, const std::filesystem::path& file)
{
    if (FaultHook())
        FaultHook()(stage, file);
}

constexpr std::size_t c_MaxNameBytes = 255;

// `file` with `suffix` added to its name. A name that would pass the file-name limit is cut at a
// character boundary and marked with a hash of the whole name, so that cut names stay apart.
std::filesystem::path WithSuffixThatFits(const std::filesystem::path& file, std::string_view suffix)
{
    const std::string name = file.filename().string();
    if (name.size() + suffix.size() <= c_MaxNameBytes) {
        std::filesystem::path result = file;
        result += std::string(suffix);
        return result;
    }
    std::uint32_t hash = 2166136261u;  // FNV-1a
    // The cast matters for bytes from 0x80 up: as a signed char they would be sign-extended and
    // give another hash, and so another file name.
    for (const char c : name)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    char mark[10];
    std::snprintf(mark, sizeof mark, "~%08x", hash);
    // With ".damaged" (8 bytes) and the 9 visible characters of the mark, 255 - 8 - 9 = 238 bytes
    // of the name stay; with ".tmp" it is 242. The name is longer than that here, so name[keep] is
    // within it.
    std::size_t keep = c_MaxNameBytes - suffix.size() - (sizeof mark - 1);
    // name[keep] is the first byte cut off. While it is a UTF-8 continuation byte (10xxxxxx) the
    // cut lies inside a character and moves back to that character's lead byte, which goes too.
    while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
        --keep;
    return FolderOf(file) / (name.substr(0, keep) + mark + std::string(suffix));
}

// A folder where the file belongs cannot be replaced by a rename: it is moved aside first.
void MoveAsideFolderInTheWay(const std::filesystem::path& file)
{
    struct stat status {};
    // lstat does not follow links, so a link to a folder is left alone: rename replaces the link
    // itself. If moving a real folder fails, the rename that follows fails as well and reports the
    // error.
    if (::lstat(file.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
        return;
    const std::filesystem::path kept = KeepDamagedCopy(file);
    if (!kept.empty())
        Platform::Log::Warning("A folder stood where the file " + file.string() + " belongs; moved aside as " + kept.string());
}

}  // namespace

void SyncFolder(const std::filesystem::path& folder)
{
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() < 0)
        ThrowErrno(errno, "open folder", folder);
    if (::fsync(fd.Get()) != 0 && errno != EINVAL)  // some file systems cannot sync a folder
        ThrowErrno(errno, "fsync folder", folder);
}

std::filesystem::path AtomicTemporaryPath(const std::filesystem::path& file)
{
    return WithSuffixThatFits(file, ".tmp");
}

void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes)
{
    const std::filesystem::path temporary = AtomicTemporaryPath(file);
    try {
        FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (fd.Get() < 0)
            ThrowErrno(errno, "open", temporary);
        // Two halves give the hook a point where the file is incomplete: 5 bytes are written as 2,
        // then 3. Empty input writes nothing and still yields an empty file.
        const size_t half = bytes.size() / 2;
        WriteAll(fd.Get(), bytes.data(), half, temporary);
        RunHook(AtomicWriteStage::PartlyWritten, file);
        WriteAll(fd.Get(), bytes.data() + half, bytes.size() - half, temporary);
        // Without this flush a crash could leave the new name on disk before its bytes are there.
        if (::fsync(fd.Get()) != 0)
            ThrowErrno(errno, "fsync", temporary);
        // Closed by hand because close may be the first to report a failed write, which must still
        // stop the rename.
        if (int error = fd.Close(); error != 0)
            ThrowErrno(error, "close", temporary);
        RunHook(AtomicWriteStage::BeforeRename, file);
        MoveAsideFolderInTheWay(file);
        if (::rename(temporary.c_str(), file.c_str()) != 0)
            ThrowErrno(errno, "rename", temporary);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    // Outside the try block because the temporary name is gone once the rename has succeeded.
    SyncFolder(FolderOf(file));
}

std::filesystem::path KeepDamagedCopy(const std::filesystem::path& file)
{
    const std::filesystem::path kept = WithSuffixThatFits(file, ".damaged");
    if (::rename(file.c_str(), kept.c_str()) != 0) {
        Platform::Log::Error("Could not keep the damaged file " + file.string() + ": " +
                             std::generic_category().message(errno));
        return {};
    }
    try {
        SyncFolder(FolderOf(file));
    } catch (const std::exception& error) {
        // Only a warning: the file already has its new name, so the path returned is right even if
        // the flush failed.
        Platform::Log::Warning(error.what());
    }
    return kept;
}

void SetAtomicWriteFaultHook(std::function<void(AtomicWriteStage, const std::filesystem::path&)> hook)
{
    FaultHook() = std::move(hook);
}

}  // namespace Oskelt
