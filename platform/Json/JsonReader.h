#pragma once
// A pull reader over JSON text, used by the record codecs: the typed path reads straight into
// records without building a tree. It strips a byte-order mark, replaces broken UTF-8 and lone
// surrogate escapes by U+FFFD, and reports syntax errors as JsonError with line and column.
// Containers nest at most c_MaxDepth levels, so a damaged file cannot exhaust the stack.
//
// Protocol: Peek() tells the kind of the next value; read it with the matching call. An array is
// BeginArray() then `while (NextElement()) <read one value>`; an object is BeginObject() then
// `while (NextMember(name)) <read one value>`. Finish() checks that nothing follows the document.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/Json/JsonTree.h"

namespace Platform {

enum class JsonKind { Null, Bool, Number, String, Array, Object };

/// What `null` means where a number, bool or enumeration belongs.
enum class JsonNulls {
    Strict,         ///< a wrong-typed value (JSON the game wrote itself)
    KeepDefaults,   ///< leave the field at its default (files that come from outside)
};

/// The text of a JSON number, as written in the document.
struct JsonNumber {
    std::string_view Text;
    bool IsInteger;  ///< no fraction and no exponent
};

class JsonReader {
public:
    static constexpr int c_MaxDepth = 512;

    /// Reads `text`, which must outlive the reader.
    explicit JsonReader(std::string_view text, JsonNulls nulls = JsonNulls::Strict);

    /// True when `null` for a number, bool or enumeration leaves the field as it is.
    bool NullsKeepDefaults() const { return m_Nulls == JsonNulls::KeepDefaults; }

    /// The kind of the next value; throws JsonError at the end of the text or at a stray character.
    JsonKind Peek();
    /// Reads `null`.
    void ReadNull();
    /// Reads `true` or `false`.
    bool ReadBool();
    /// Reads a number's text (valid until the reader is destroyed).
    JsonNumber ReadNumber();
    /// Reads a string.
    std::string ReadString();
    /// Reads a string into `target`, replacing its content.
    void ReadString(std::string& target);
    /// Enters an array.
    void BeginArray();
    /// True when another element follows (read it next); false at the end of the array.
    bool NextElement();
    /// Enters an object.
    void BeginObject();
    /// True when another member follows, its name in `name` (valid until the next read); false at the end.
    bool NextMember(std::string_view& name);
    /// Skips the next value, whatever it is (checking its syntax).
    void Skip();
    /// Skips the next value and returns its text as written (valid as long as the text).
    std::string_view SkipAndGetText();
    /// Reads the next value as an untyped tree.
    Json ReadTree();
    /// Throws JsonError unless only blanks remain.
    void Finish();

    /// The next value described for an error message: "string", "integer 7", "number 1.5", "bool true", ...
    std::string DescribeNext();
    /// Throws a JsonError for a syntax error at the current position.
    [[noreturn]] void ThrowSyntax(std::string_view detail) const;

private:
    void SkipBlanks();
    void Expect(char c, std::string_view detail);
    void ExpectLiteral(std::string_view literal);
    bool ScanString(std::string_view& view, std::string& scratch);
    std::string_view ScanNumber();
    void Enter();
    [[noreturn]] void ThrowSyntaxAt(std::size_t position, std::string_view detail) const;

    std::string_view m_Text;
    JsonNulls m_Nulls;
    std::size_t m_Pos = 0;
    int m_Depth = 0;
    bool m_First = false;
    std::string m_Scratch;
};

}  // namespace Platform
