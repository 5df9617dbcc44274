/*
 * Parses each kept line from left to right with a LineReader, whose position moves on with every
 * item read. ReadStageFile takes the index, the class and then the fields, asking for a separator
 * before each item after the first. Values are sorted by their spelling alone; whether a class has
 * such a field, or the field such a type, is not checked here. The first fault throws, so no
 * partial list is returned.
 */
#include "tools/episodegen/StageFile.h"

#include <cctype>
#include <optional>
#include <set>

#include "platform/Strings/Numbers.h"
#include "tools/episodegen/SourceError.h"
#include "tools/episodegen/SourceLines.h"

namespace EpisodeGen {
namespace {

// The cast is needed because the ctype functions are undefined for negative char values, which the
// bytes of non-ASCII text can be.
bool IsIdentifierStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

bool IsIdentifier(const std::string& text)
{
    if (text.empty() || !IsIdentifierStart(text.front()))
        return false;
    for (char c : text)
        if (!IsIdentifierChar(c))
            return false;
    return true;
}

// A bare number: optional minus, digits, optionally a point and more digits.
bool IsNumber(const std::string& text, bool& isDecimal)
{
    // Accepts "-5" and "1.50"; refuses "-", ".5", "1." and "+1". Only the spelling is checked, not
    // whether the number fits a type.
    std::size_t i = text.starts_with('-') ? 1 : 0;
    const std::size_t digitsStart = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
        ++i;
    if (i == digitsStart)
        return false;
    isDecimal = false;
    if (i < text.size() && text[i] == '.') {
        const std::size_t fractionStart = ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
            ++i;
        if (i == fractionStart)
            return false;
        isDecimal = true;
    }
    return i == text.size();
}

// A cursor over one line. It keeps references to the path and the line, so both must outlive it.
class LineReader {
public:
    LineReader(const std::string& path, const SourceLine& line) : m_Path(path), m_Line(line) {}

    [[noreturn]] void Fail(const std::string& message) const { throw SourceError(m_Path, m_Line.Number, message); }

    bool AtEnd() const { return m_Position >= m_Line.Text.size(); }

    // A run of characters up to the next blank.
    std::string Word()
    {
        // Only a space ends a word. A tab stays inside it and makes the identifier or value check
        // fail. At a space or at the end the result is empty.
        const std::size_t start = m_Position;
        while (!AtEnd() && m_Line.Text[m_Position] != ' ')
            ++m_Position;
        return m_Line.Text.substr(start, m_Position - start);
    }

    // Exactly one blank between items, none at the end.
    void Separator()
    {
        if (m_Line.Text[m_Position] != ' ')
            Fail("items must be separated by one space");
        // Call this only when the line has not ended. It steps over one space and insists that an
        // item follows, so a trailing or doubled space is a fault.
        ++m_Position;
        if (AtEnd() || m_Line.Text[m_Position] == ' ')
            Fail("items must be separated by exactly one space, with none at the end of the line");
    }

    StageField Field()
    {
        // The first "=" from here ends the name, so later ones may stand inside a quoted value. In
        // "Foo Bar=1" the name would be "Foo Bar", which the identifier check refuses.
        const std::size_t equals = m_Line.Text.find('=', m_Position);
        if (equals == std::string::npos)
            Fail("expected Field=Value, found \"" + Word() + "\"");
        StageField field;
        field.Name = m_Line.Text.substr(m_Position, equals - m_Position);
        if (!IsIdentifier(field.Name))
            Fail("\"" + field.Name + "\" is not a field name");
        m_Position = equals + 1;
        if (AtEnd())
            Fail("field " + field.Name + " has no value");
        // Quoted values are read apart from Word because they may hold spaces. The quotes also
        // decide the kind: "true" in quotes is text, not a Bool.
        if (m_Line.Text[m_Position] == '"') {
            field.Value.Kind = ValueKind::Text;
            field.Value.Text = QuotedText(field.Name);
            return field;
        }
        const std::string raw = Word();
        bool isDecimal = false;
        // true and false must be tested before IsIdentifier, which would take them for enumeration
        // members. An empty value before a space matches no case and fails.
        if (raw == "true" || raw == "false")
            field.Value.Kind = ValueKind::Bool;
        else if (raw == "@")
            field.Value.Kind = ValueKind::FromTextKey;
        else if (IsNumber(raw, isDecimal))
            field.Value.Kind = isDecimal ? ValueKind::Decimal : ValueKind::Integer;
        else if (IsIdentifier(raw))
            field.Value.Kind = ValueKind::EnumMember;
        else
            Fail("value \"" + raw + "\" of " + field.Name + " is no number, true/false, member name or quoted text");
        field.Value.Text = raw;
        return field;
    }

private:
    std::string QuotedText(const std::string& fieldName)
    {
        std::string text;
        ++m_Position;  // the opening quote
        while (true) {
            if (AtEnd())
                Fail("the text of " + fieldName + " has no closing quote");
            // Comparing single bytes is enough: in UTF-8 no byte of a multi-byte character equals
            // a quote or a backslash.
            const char c = m_Line.Text[m_Position++];
            if (c == '"')
                break;
            if (c == '\\') {
                if (AtEnd() || (m_Line.Text[m_Position] != '"' && m_Line.Text[m_Position] != '\\'))
                    Fail("in the text of " + fieldName + " only \\\" and \\\\ are escapes");
                // Takes the escaped character itself and steps past it, so an escaped quote does
                // not end the text: "a\"b" gives a"b.
                text += m_Line.Text[m_Position++];
                continue;
            }
            text += c;
        }
        if (!AtEnd() && m_Line.Text[m_Position] != ' ')
            Fail("the text of " + fieldName + " must be followed by a space or the end of the line");
        return text;
    }

    const std::string& m_Path;
    const SourceLine& m_Line;
    std::size_t m_Position = 0;
};

}  // namespace

// The pointer leads into Fields and is no longer valid once that vector changes or the command is
// gone.
const StageField* StageCommand::Find(const std::string& name) const
{
    for (const StageField& field : Fields)
        if (field.Name == name)
            return &field;
    return nullptr;
}

std::vector<StageCommand> ReadStageFile(const std::string& path)
{
    std::vector<StageCommand> commands;
    for (const SourceLine& line : ReadSourceLines(path)) {
        LineReader reader(path, line);
        StageCommand command;
        command.Line = line.Number;

        const std::string index = reader.Word();
        const std::optional<int> parsed = Platform::ParseInt(index);
        // The digit test also refuses a sign, whatever ParseInt accepts.
        if (!parsed || index.find_first_not_of("0123456789") != std::string::npos)
            reader.Fail("a command line must start with its decimal index, found \"" + index + "\"");
        command.Index = *parsed;
        // The index must equal the number of commands read so far, so a command's place in the
        // vector is its Index. After 0 and 1, another 1 is reported as a repeat and a 3 as a gap.
        // Dropped comment and blank lines do not count.
        const int expected = static_cast<int>(commands.size());
        if (command.Index != expected)
            reader.Fail("index " + index + " out of order: expected " + std::to_string(expected) +
                        (command.Index < expected ? " (an index may stand only once)" : " (an index is missing)"));
        if (reader.AtEnd())
            reader.Fail("command " + index + " names no class");
        reader.Separator();
        command.Class = reader.Word();
        if (!IsIdentifier(command.Class))
            reader.Fail("\"" + command.Class + "\" is not a command class name");

        std::set<std::string> seen;
        while (!reader.AtEnd()) {
            reader.Separator();
            StageField field = reader.Field();
            if (field.Name == "Index")
                reader.Fail("Index is set by the engine and never written");
            // insert reports false for a name already present, so Find has at most one match in a
            // command read here.
            if (!seen.insert(field.Name).second)
                reader.Fail("field " + field.Name + " is given twice");
            command.Fields.push_back(std::move(field));
        }
        commands.push_back(std::move(command));
    }
    return commands;
}

}  // namespace EpisodeGen
