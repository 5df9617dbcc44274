#pragma once
// Text placed inside the double-quoted string literals of generated command-list code. A quote,
// a backslash or a line break in a line or key would otherwise end the literal early or split the
// generated line, so they are written as escape sequences; other text stays as it is (broken
// UTF-8 is replaced).

#include <string>
#include <string_view>

namespace Oskelt {

/// `text` as a double-quoted code literal: `"` and `\` get a backslash, control characters become
/// \n, \r, \t, \b, \f or \u00XX.
std::string QuoteCodeString(std::string_view text);

}  // namespace Oskelt
