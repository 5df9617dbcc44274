/*
 * Builds an error whose path grows from the inside out: each enclosing level puts its own segment
 * in front, and the message is rebuilt every time, so what() only returns stored text.
 */
#include "platform/Json/JsonError.h"

#include <utility>

#include "platform/Strings/Numbers.h"

namespace Platform {

JsonError::JsonError(std::string path, std::string problem) : m_Path(std::move(path)), m_Problem(std::move(problem))
{
    Rebuild();
}

void JsonError::PrependMember(std::string_view name) { Prepend(std::string(name)); }

void JsonError::PrependIndex(std::size_t index)
{
    std::string segment = "[";
    AppendInt(segment, static_cast<std::int64_t>(index));
    segment += ']';
    Prepend(std::move(segment));
}

void JsonError::PrependKey(std::string_view key)
{
    std::string segment = "[\"";
    segment += key;
    segment += "\"]";
    Prepend(std::move(segment));
}

// With the path "TargetIndex", the segment "[3]" gives "[3].TargetIndex"; "HistoryList" put before
// that needs no dot.
void JsonError::Prepend(std::string segment)
{
    // A bracketed segment joins directly; a member name after anything needs a dot.
    if (!m_Path.empty() && m_Path.front() != '[')
        segment += '.';
    m_Path = std::move(segment) + m_Path;
    Rebuild();
}

void JsonError::Rebuild()
{
    m_What = m_Path.empty() ? "Invalid JSON: " + m_Problem : "Invalid JSON at " + m_Path + ": " + m_Problem;
}

}  // namespace Platform
