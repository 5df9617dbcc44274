/*
 * Turns numbers and truth values into text and back with std::to_chars and std::from_chars, which
 * ignore the locale. The public functions are thin wrappers: formatting goes through AppendInt or
 * AppendFloating, and parsing through one template for integers and one for floating types. Each
 * parser trims blanks, deals with a leading plus and then demands that the whole remaining text is
 * consumed. Failure is reported as an empty optional, not by throwing.
 */
#include "platform/Strings/Numbers.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <system_error>

namespace Platform {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Removes a leading "+" (which std::from_chars does not take) unless another sign follows it.
bool StripPlus(std::string_view& text)
{
    // Without the check for a second sign, "+-5" would lose its plus and then be read as -5. A
    // lone "+" is refused as well.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || text.front() == '-' || text.front() == '+')
            return false;
    }
    return true;
}

template <class T>
void AppendFloating(std::string& out, T value, bool ensureDecimalPoint)
{
    // Non-finite values are written by hand because std::to_chars spells them "nan" and "inf".
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
        return;
    }
    // The shortest form of a double takes at most 24 characters, so the conversion cannot run out
    // of room and its error code is not checked.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
    // Text with an exponent is left alone, since "1e+20.0" would not be a number: 10 becomes
    // "10.0", but 1e+20 stays "1e+20".
    if (ensureDecimalPoint && std::memchr(buffer, '.', result.ptr - buffer) == nullptr &&
        std::memchr(buffer, 'e', result.ptr - buffer) == nullptr)
        out += ".0";
}

template <class T>
std::optional<T> ParseInteger(std::string_view text) noexcept
{
    text = Trim(text);
    if (!StripPlus(text) || text.empty())
        return std::nullopt;
    T value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping early counts as failure, so "12px" gives none instead of 12. Overflow arrives as an
    // error code, never as a wrapped value.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

template <class T>
std::optional<T> ParseFloating(std::string_view text) noexcept
{
    text = Trim(text);
    if (!StripPlus(text) || text.empty())
        return std::nullopt;
    const char* end = text.data() + text.size();
    T value{};
    const auto result = std::from_chars(text.data(), end, value, std::chars_format::general);
    // Leftover text is refused before the error code is looked at, so "1e999x" is not mistaken for
    // a number that is merely out of range.
    if (result.ptr != end)
        return std::nullopt;
    if (result.ec == std::errc())
        return value;
    if (result.ec != std::errc::result_out_of_range)
        return std::nullopt;
    // Out of range is either too large (an error) or too close to zero (which reads as zero).
    long double wide = 0;
    // A range error leaves the value untouched and does not tell which end was passed, so the text
    // is read again in a wider type. For a float, 1e-50 reads as a value below 1 and gives 0,
    // while 1e50 gives none. The sign is kept: -1e-50 gives -0.
    const auto wideResult = std::from_chars(text.data(), end, wide, std::chars_format::general);
    if (wideResult.ec == std::errc() && std::fabs(wide) < 1)
        return std::signbit(wide) ? -T(0) : T(0);
    const std::size_t exponent = text.find_first_of("eE");
    const bool negativeExponent = exponent != std::string_view::npos && exponent + 1 < text.size() && text[exponent + 1] == '-';
    // When long double cannot hold the number either, the sign of the exponent decides: 1e-99999
    // gives 0 and 1e99999 gives none.
    if (wideResult.ec == std::errc::result_out_of_range && negativeExponent)
        return text.front() == '-' ? -T(0) : T(0);
    return std::nullopt;
}

}  // namespace

std::string FormatInt(std::int64_t value)
{
    std::string out;
    AppendInt(out, value);
    return out;
}

std::string FormatFloat(float value)
{
    std::string out;
    AppendFloating(out, value, false);
    return out;
}

std::string FormatDouble(double value)
{
    std::string out;
    AppendFloating(out, value, false);
    return out;
}

void AppendInt(std::string& out, std::int64_t value)
{
    // The longest 64-bit value, -9223372036854775808, takes 20 characters.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void AppendFloat(std::string& out, float value, bool ensureDecimalPoint) { AppendFloating(out, value, ensureDecimalPoint); }

void AppendDouble(std::string& out, double value, bool ensureDecimalPoint) { AppendFloating(out, value, ensureDecimalPoint); }

std::optional<int> ParseInt(std::string_view text) noexcept { return ParseInteger<int>(text); }

std::optional<std::int64_t> ParseInt64(std::string_view text) noexcept { return ParseInteger<std::int64_t>(text); }

std::optional<float> ParseFloat(std::string_view text) noexcept { return ParseFloating<float>(text); }

std::optional<double> ParseDouble(std::string_view text) noexcept { return ParseFloating<double>(text); }

std::optional<bool> ParseBool(std::string_view text) noexcept
{
    const std::string_view word = Trim(text);
    auto equalsIgnoringCase = [word](std::string_view lower) {
        if (word.size() != lower.size())
            return false;
        for (std::size_t i = 0; i < lower.size(); ++i) {
            // Only A to Z are folded, by hand, so the result does not depend on the locale as
            // std::tolower would.
            const char c = word[i] >= 'A' && word[i] <= 'Z' ? static_cast<char>(word[i] - 'A' + 'a') : word[i];
            if (c != lower[i])
                return false;
        }
        return true;
    };
    if (equalsIgnoringCase("true"))
        return true;
    if (equalsIgnoringCase("false"))
        return false;
    return std::nullopt;
}

}  // namespace Platform
