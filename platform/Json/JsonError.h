#pragma once
// The one error of the JSON layer: a document that is not JSON, or a value of the wrong type for the
// field it fills. It names where the problem is ("HistoryList[3].TargetIndex") and what was expected.

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

namespace Platform {

class JsonError : public std::exception {
public:
    /// An error at `path` (empty: the whole document) with a short `problem` text.
    JsonError(std::string path, std::string problem);

    /// "Invalid JSON at <path>: <problem>" (or "Invalid JSON: <problem>" for the whole document).
    const char* what() const noexcept override { return m_What.c_str(); }
    /// Where the problem is: members joined by ".", list positions and dictionary keys in brackets.
    const std::string& Path() const noexcept { return m_Path; }
    /// What is wrong, e.g. "expected int, found string".
    const std::string& Problem() const noexcept { return m_Problem; }

    /// Puts the member `name` in front of the path (used while the error travels outwards).
    void PrependMember(std::string_view name);
    /// Puts the list position `index` in front of the path.
    void PrependIndex(std::size_t index);
    /// Puts the dictionary key `key` in front of the path.
    void PrependKey(std::string_view key);

private:
    void Prepend(std::string segment);
    void Rebuild();

    std::string m_Path;
    std::string m_Problem;
    std::string m_What;
};

}  // namespace Platform
