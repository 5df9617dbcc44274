#pragma once
// Escaping of the values of one script-text line: values are separated by ",", "~," stands for a
// comma inside a value and "~~" for a tilde.

#include <string>
#include <string_view>
#include <vector>

namespace Oskelt {

class StringEscape {
public:
    static constexpr std::string_view Sepr = ",";
    static constexpr std::string_view Escape = "~";
    static constexpr std::string_view DoubleEscape = "~~";
    static constexpr std::string_view EscapeSepr = "~,";

    /// Splits a value list at its unescaped commas and unescapes each part; n separators give
    /// n + 1 parts. A tilde followed by anything but "," or "~" is kept as written. Throws
    /// std::invalid_argument when the list ends in an unpaired tilde (an escaped comma with
    /// nothing after it).
    static std::vector<std::string> SplitWithEscape(std::string_view raw);

    /// Escapes one value: every "~" becomes "~~", then every "," becomes "~,".
    static std::string SerializeString(std::string_view raw);
};

}  // namespace Oskelt
