#pragma once
// Whole binary files into memory, for the asset store and for files outside it (a saved game's
// screenshot). Any thread.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Platform {

/// Reads every byte of `file` into `bytes`; false, with `bytes` empty and `error` naming the file and
/// the reason ("File not found: ..."), when it is missing or cannot be read.
bool ReadFileBytes(const std::filesystem::path& file, std::vector<uint8_t>& bytes, std::string& error);

}  // namespace Platform
