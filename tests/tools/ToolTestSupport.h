#pragma once
// Shared pieces of the script-tool tests: a temporary folder, whole-file reads and writes, and
// nullable strings printed as text in failure messages.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <ostream>
#include <system_error>

#include "platform/Strings/NullableString.h"
#include "tests/Support/TempFolder.h"

namespace Platform {

inline void PrintTo(const NullableString& text, std::ostream* out)
{
    *out << (text.IsNull() ? std::string("null") : "\"" + text.Value() + "\"");
}

}  // namespace Platform

namespace TestSupport {

/// The whole content of `file` ("" when it cannot be read).
inline std::string ReadText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// Writes `text` to `file`, replacing it.
inline void WriteText(const std::filesystem::path& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace TestSupport
