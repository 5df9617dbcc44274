#pragma once
// Text placed inside the double-quoted string literals of generated command-list code. A quote,
// a backslash or a line break in a line or key would otherwise end the literal early or split the
// generated line, so they are written as escape sequences; every other byte stays as it is.

#include <string>
#include <string_view>

namespace Oskelt {

/// `text` as a double-quoted code literal: `"` and `\` get a backslash, line breaks and tabs become
/// \n, \r and \t, other control characters \u00XX.
std::string QuoteCodeString(std::string_view text);

}  // namespace Oskelt
