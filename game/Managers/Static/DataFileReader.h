#pragma once
// Reading whole files of the data folder, which anyone can replace: only a regular file of a size
// no real data file reaches is read. A folder, a device, a pipe or a link loop where a file
// belongs, or a file past the cap, is a damaged file: its reader handles it like any other damaged
// file of its kind, and nothing can block or fill memory.

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/Strings/NullableString.h"

namespace Oskelt {

/// The largest data file that is read (far past any saved game, table or record).
constexpr std::size_t c_MaxDataFileSize = 64u * 1024 * 1024;

/// A data file that is not a regular file of sane size.
class DamagedDataFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The whole file as bytes; null when it (or a folder on its way) does not exist. Throws
/// DamagedDataFileError for anything but a regular file of at most c_MaxDataFileSize bytes, and
/// std::system_error for other I/O errors (no permission).
Platform::NullableString ReadDataFile(const std::filesystem::path& file);

}  // namespace Oskelt
