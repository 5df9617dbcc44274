#pragma once
// Whole-file writes to the data folder that a crash or a full disk cannot leave half done: the
// bytes go to a temporary file beside the target, are flushed to the disk, and the temporary file
// is renamed over the target, after which the folder itself is flushed. A reader therefore sees
// either the old file or the new one, never a mix.

#include <filesystem>
#include <functional>
#include <string_view>

namespace Oskelt {

/// The points of an atomic write at which a test may make it fail.
enum class AtomicWriteStage {
    PartlyWritten,  // half of the bytes are in the temporary file
    BeforeRename,   // the temporary file is complete and flushed, the target untouched
};

/// Writes `bytes` to `file` atomically; the folder must exist. A folder standing where the file
/// belongs is moved aside as a damaged file first. Throws std::system_error on I/O errors (the
/// target then keeps its old content and the temporary file is removed).
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

/// Renames `file` (a file, a link or a folder) to `file` + ".damaged" (replacing an older copy) so
/// a damaged data file is kept for the player before it is replaced; returns the new path, or an
/// empty path when it failed. A name too long for the suffix is cut to fit.
std::filesystem::path KeepDamagedCopy(const std::filesystem::path& file);

/// Flushes the entries of `folder` to the disk, so that a file or folder just created, renamed or
/// removed in it stays so after a crash. Throws std::system_error.
void SyncFolder(const std::filesystem::path& folder);

/// The temporary file that WriteFileAtomically uses for `file`: its name + ".tmp", cut to fit the
/// file-name limit whatever the length of the name.
std::filesystem::path AtomicTemporaryPath(const std::filesystem::path& file);

/// Installs a hook called at each stage of every atomic write; a hook that throws makes the write
/// fail there as an I/O error would (tests simulate interrupted writes). Empty: no hook.
void SetAtomicWriteFaultHook(std::function<void(AtomicWriteStage, const std::filesystem::path&)> hook);

}  // namespace Oskelt
