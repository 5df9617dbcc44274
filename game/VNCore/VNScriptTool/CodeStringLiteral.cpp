#include "game/VNCore/VNScriptTool/CodeStringLiteral.h"

namespace Oskelt {

std::string QuoteCodeString(std::string_view text)
{
    constexpr std::string_view c_HexDigits = "0123456789ABCDEF";
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"': quoted += "\\\""; break;
        case '\\': quoted += "\\\\"; break;
        case '\n': quoted += "\\n"; break;
        case '\r': quoted += "\\r"; break;
        case '\t': quoted += "\\t"; break;
        default:
            if (byte < 0x20 || byte == 0x7F) {
                quoted += "\\u00";
                quoted += c_HexDigits[byte >> 4];
                quoted += c_HexDigits[byte & 0xF];
            } else {
                quoted += c;
            }
        }
    }
    quoted += '"';
    return quoted;
}

}  // namespace Oskelt
