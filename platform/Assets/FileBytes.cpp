/*
 * Reads a file in blocks of 64 KiB until a read returns nothing, then asks the stream whether that
 * was the end or a failure. A 150000-byte file arrives as 65536, 65536 and 18928 bytes.
 */
#include "platform/Assets/FileBytes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Platform {

bool ReadFileBytes(const std::filesystem::path& file, std::vector<uint8_t>& bytes, std::string& error)
{
    bytes.clear();
    std::FILE* stream = std::fopen(file.c_str(), "rb");
    if (!stream) {
        int code = errno;
        error = (code == ENOENT ? "File not found: " : "Cannot open file: ") + file.string() +
                (code == ENOENT ? "" : std::string(": ") + std::strerror(code));
        return false;
    }
    uint8_t buffer[64 * 1024];
    size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, stream)) > 0)
        bytes.insert(bytes.end(), buffer, buffer + count);
    bool failed = std::ferror(stream);
    // Saved before fclose, which may overwrite errno.
    int code = errno;
    std::fclose(stream);
    if (failed) {
        // Bytes read before the failure are discarded, so a caller never sees half a file.
        bytes.clear();
        error = "Cannot read file: " + file.string() + ": " + std::strerror(code);
        return false;
    }
    return true;
}

}  // namespace Platform
