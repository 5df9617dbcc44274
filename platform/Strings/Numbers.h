#pragma once
// Locale-free number text. Formatting is the shortest text that reads back to the same value,
// always with "." as the decimal point; parsing accepts what a person or a stored file writes and
// never depends on the process locale.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// Decimal text of `value` ("-12").
std::string FormatInt(std::int64_t value);
/// Shortest round-trip text of a single-precision value ("0.4", "1", "1e+20"); non-finite values
/// give "NaN", "Infinity" and "-Infinity".
std::string FormatFloat(float value);
/// Shortest round-trip text of a double-precision value, like FormatFloat.
std::string FormatDouble(double value);

/// Appends the decimal text of `value`.
void AppendInt(std::string& out, std::int64_t value);
/// Appends FormatFloat(value); with `ensureDecimalPoint` a whole number gets ".0" ("1.0", "10.0").
void AppendFloat(std::string& out, float value, bool ensureDecimalPoint = false);
/// Appends FormatDouble(value); with `ensureDecimalPoint` a whole number gets ".0".
void AppendDouble(std::string& out, double value, bool ensureDecimalPoint = false);

/// A decimal integer with an optional sign and surrounding blanks; none when not a number or out of range.
std::optional<int> ParseInt(std::string_view text) noexcept;
/// As ParseInt, for 64-bit integers.
std::optional<std::int64_t> ParseInt64(std::string_view text) noexcept;
/// A decimal number ("1", "-0.5", "2.5e3", ".5") with "." as the point, an optional sign and
/// surrounding blanks, or "NaN"/"Infinity"; none when not a number or out of float range.
std::optional<float> ParseFloat(std::string_view text) noexcept;
/// As ParseFloat, for double precision.
std::optional<double> ParseDouble(std::string_view text) noexcept;

/// "true" or "false" in any letter case, with the same blanks around allowed as for numbers; none
/// otherwise. The one reader of truth values written as text (variables, script fields).
std::optional<bool> ParseBool(std::string_view text) noexcept;

/// The value of one hexadecimal digit (either case), or -1 when `c` is none.
constexpr int HexDigitValue(char c) noexcept
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace Platform
