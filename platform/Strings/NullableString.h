#pragma once
// The one string type of the project whose null differs from empty: a stored file writes it as
// `null`, and a speaker with no voice key, a choice entry with no name or a slot with no title
// keep that difference. Use plain std::string where null never occurs.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Platform {

class NullableString {
public:
    /// A null string.
    NullableString() noexcept = default;
    /// A null string (`NullableString s = nullptr;`).
    NullableString(std::nullptr_t) noexcept {}
    /// A string holding `value` (which may be empty).
    NullableString(std::string value) : m_Value(std::move(value)) {}
    /// A string holding a copy of `value`.
    NullableString(std::string_view value) : m_Value(std::in_place, value) {}
    /// A string holding a copy of `value`; a null pointer gives a null string.
    NullableString(const char* value)
        : m_Value(value != nullptr ? std::optional<std::string>(std::in_place, value) : std::nullopt)
    {
    }

    /// True when the string is null.
    bool IsNull() const noexcept { return !m_Value.has_value(); }
    /// True when the string is not null (it may still be empty).
    bool HasValue() const noexcept { return m_Value.has_value(); }
    /// The text; "" for a null string.
    const std::string& ValueOrEmpty() const noexcept { return m_Value ? *m_Value : EmptyText(); }
    /// The text, or `fallback` for a null string.
    std::string ValueOr(std::string_view fallback) const { return m_Value ? *m_Value : std::string(fallback); }
    /// The text of a non-null string; throws std::bad_optional_access on null.
    const std::string& Value() const { return m_Value.value(); }
    /// The text of a non-null string, for changing in place; throws std::bad_optional_access on null.
    std::string& Value() { return m_Value.value(); }
    /// Makes the string null.
    void Reset() noexcept { m_Value.reset(); }

    /// Null equals null only; a null string never equals any text, not even "".
    friend bool operator==(const NullableString& a, const NullableString& b) { return a.m_Value == b.m_Value; }
    /// True when `a` is not null and holds exactly `b`.
    friend bool operator==(const NullableString& a, std::string_view b) { return a.m_Value && *a.m_Value == b; }
    /// True when `a` is not null and holds exactly `b`.
    friend bool operator==(const NullableString& a, const std::string& b) { return a.m_Value && *a.m_Value == b; }
    /// True when `a` is not null and holds exactly `b` (a null `b` compares as a null string).
    friend bool operator==(const NullableString& a, const char* b)
    {
        return b == nullptr ? !a.m_Value : (a.m_Value && *a.m_Value == b);
    }

private:
    static const std::string& EmptyText() noexcept
    {
        static const std::string empty;
        return empty;
    }

    std::optional<std::string> m_Value;
};

/// True when `text` is null or empty.
inline bool IsNullOrEmpty(const NullableString& text) noexcept { return text.IsNull() || text.ValueOrEmpty().empty(); }
/// True when `text` is empty (a plain string is never null).
inline bool IsNullOrEmpty(const std::string& text) noexcept { return text.empty(); }
/// True when `text` is empty (a plain string is never null).
inline bool IsNullOrEmpty(std::string_view text) noexcept { return text.empty(); }
/// True when `text` is a null pointer or empty.
inline bool IsNullOrEmpty(const char* text) noexcept { return text == nullptr || *text == '\0'; }

}  // namespace Platform
