/*
 * Turns shader text into a ShaderSource in one pass over its lines. Run offers each line to
 * Directive, and a line it declines goes to Append, which adds it to the GLSL of the current
 * section. m_Section and the last element of m_Source.Passes say where text goes, so the order of
 * directives matters: keywords and common text come before the first pass, and a pass's settings
 * and stages follow its #pass. Errors throw ShaderFormatError with the shader's name and the
 * current line.
 */
#include "platform/Render/ShaderSource.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <sstream>

#include "platform/Render/ShaderProperty.h"

namespace Platform {
namespace {

// The position in the table is the stored number, which Shader::Blend casts to BlendFactor.
// Reordering the names would change what shader files mean, and adding one would also need the
// limit of 10 there raised.
constexpr std::array<std::string_view, 11> c_FactorNames{
    "Zero",     "One",      "DstColor",         "SrcColor",         "OneMinusDstColor", "SrcAlpha",
    "OneMinusSrcColor", "DstAlpha", "OneMinusDstAlpha", "SrcAlphaSaturate", "OneMinusSrcAlpha"};
constexpr std::array<std::string_view, 5> c_OpNames{"Add", "Subtract", "ReverseSubtract", "Min", "Max"};

// The words are views into `text` and live no longer than it does. A carriage return counts as a
// space, so files with CRLF line ends give the same words.
std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r'))
            ++i;
        size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r')
            ++i;
        if (i > start)
            words.push_back(text.substr(start, i - start));
    }
    return words;
}

// Holds views and a reference to the caller's arguments, so it must not outlive them. It serves
// for one Run, which moves the result out.
class Parser {
public:
    Parser(std::string_view name, std::string_view text, const ShaderIncludeLoader& include)
        : m_Name(name), m_Text(text), m_Include(include)
    {
    }

    ShaderSource Run()
    {
        size_t position = 0;
        int line = 0;
        // `<=` makes the text after a final newline count as one more, empty line. An empty text
        // is thus read as one line and then fails for having no pass.
        while (position <= m_Text.size()) {
            size_t end = m_Text.find('\n', position);
            if (end == std::string_view::npos)
                end = m_Text.size();
            ++line;
            m_Line = line;
            const std::string_view text = m_Text.substr(position, end - position);
            if (!Directive(text, line))
                Append(text);
            position = end + 1;
        }
        // These checks need the whole file, so their messages carry the number of its last line.
        if (m_Source.Passes.empty())
            Fail("the shader has no pass");
        for (const auto& pass : m_Source.Passes)
            if (!pass.HasVertex || !pass.HasFragment)
                Fail("pass " + (pass.Name.empty() ? std::string("without a name") : pass.Name) +
                     " needs a #vertex and a #fragment section");
        return std::move(m_Source);
    }

private:
    // Preamble lasts until the first #common or #pass and its text is dropped. PassHeader lasts
    // from #pass to the pass's first stage and takes no GLSL.
    enum class Section { Preamble, Common, PassHeader, Vertex, Fragment };

    [[noreturn]] void Fail(const std::string& what) const
    {
        throw ShaderFormatError("Shader " + std::string(m_Name) + ", line " + std::to_string(m_Line) + ": " + what);
    }

    // The reference is good only until the next #pass, which may reallocate the vector.
    ShaderPassSource& CurrentPass()
    {
        if (m_Source.Passes.empty())
            Fail("this directive belongs inside a #pass");
        return m_Source.Passes.back();
    }

    bool Directive(std::string_view text, int line)
    {
        const auto words = Words(text);
        if (words.empty() || words[0].empty() || words[0][0] != '#')
            return false;
        const std::string_view word = words[0];
        if (word == "#keywords") {
            if (!m_Source.Passes.empty())
                Fail("#keywords must come before the first #pass");
            // Several #keywords lines add up, in file order.
            for (size_t i = 1; i < words.size(); ++i)
                m_Source.Keywords.emplace_back(words[i]);
            // A variant is a 32-bit mask with one bit per keyword, so a 33rd would have no bit.
            if (m_Source.Keywords.size() > 32)
                Fail("a shader takes at most 32 keywords");
        } else if (word == "#common") {
            if (!m_Source.Passes.empty())
                Fail("#common must come before the first #pass");
            m_Section = Section::Common;
            m_Source.CommonLine = line + 1;
        } else if (word == "#pass") {
            ShaderPassSource pass;
            if (words.size() > 1)
                pass.Name = std::string(words[1]);
            m_Source.Passes.push_back(std::move(pass));
            m_Section = Section::PassHeader;
        } else if (word == "#blend") {
            ParseBlend(CurrentPass(), words);
        } else if (word == "#manual") {
            CurrentPass().Manual = true;
        } else if (word == "#vertex") {
            // Recorded apart from the text, so that a section with no lines still counts as
            // present.
            CurrentPass().HasVertex = true;
            CurrentPass().VertexLine = line + 1;
            m_Section = Section::Vertex;
        } else if (word == "#fragment") {
            CurrentPass().HasFragment = true;
            CurrentPass().FragmentLine = line + 1;
            m_Section = Section::Fragment;
        } else if (word == "#include") {
            if (words.size() != 2)
                Fail("#include takes the name of one shared piece");
            Include(words[1], line);
        } else {
            // GLSL's own directives, such as #if or #define, come here and are kept as ordinary
            // text of the section.
            return false;
        }
        return true;
    }

    // The GLSL text of the section being read; null where the lines are not GLSL.
    std::string* SectionText()
    {
        switch (m_Section) {
        case Section::Preamble:
        case Section::PassHeader: return nullptr;
        case Section::Common: return &m_Source.Common;
        case Section::Vertex: return &CurrentPass().Vertex;
        case Section::Fragment: return &CurrentPass().Fragment;
        }
        return nullptr;
    }

    void Append(std::string_view text)
    {
        std::string* target = SectionText();
        if (!target) {
            // In a pass header only blank lines and lines that start with // may stand; other text
            // fails, so misplaced GLSL is not silently lost. Words also treats a lone carriage
            // return as blank, which the comparison on the next line would not.
            if (m_Section == Section::Preamble || Words(text).empty() ||
                text.find("//") == text.find_first_not_of(" \t"))
                return;
            Fail("GLSL outside a #vertex or #fragment section");
        }
        target->append(text);
        target->push_back('\n');
    }

    // Pastes a shared piece as its own source string, then goes back to the file's numbering so
    // that the lines after it keep their file line numbers in messages.
    void Include(std::string_view piece, int line)
    {
        std::string* target = SectionText();
        if (!target)
            Fail("#include belongs in a #common, #vertex or #fragment section");
        // An empty loader acts like one that finds nothing.
        std::optional<std::string> text = m_Include ? m_Include(piece) : std::nullopt;
        if (!text)
            Fail("there is no shared piece " + std::string(piece));
        // Checks each line before anything is pasted, because pasted text does not go through
        // Directive and a nested #include would reach the GLSL compiler. The min turns "no newline
        // found" into the end of the text.
        for (std::string_view rest = *text; !rest.empty();) {
            const size_t end = std::min(rest.find('\n'), rest.size());
            const auto words = Words(rest.substr(0, end));
            if (!words.empty() && words[0] == "#include")
                Fail("the shared piece " + std::string(piece) + " includes another; pieces hold GLSL only");
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
        *target += "#line 1 " + std::to_string(++m_IncludeCount) + "\n";
        *target += *text;
        if (!text->empty() && text->back() != '\n')
            target->push_back('\n');
        *target += "#line " + std::to_string(line + 1) + " 0\n";
    }

    template <size_t N>
    BlendSetting Setting(std::string_view word, const std::array<std::string_view, N>& names, const char* what)
    {
        // Takes a name or its number: "SrcAlpha" and "5" both give 5. "11" is beyond the factor
        // table and "5x" is not read to its end, so both fail.
        auto byName = [&](std::string_view text) -> int {
            for (size_t i = 0; i < names.size(); ++i)
                if (names[i] == text)
                    return static_cast<int>(i);
            int number = -1;
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
            if (error == std::errc() && end == text.data() + text.size() && number >= 0 &&
                number < static_cast<int>(names.size()))
                return number;
            Fail("unknown blend " + std::string(what) + " " + std::string(text));
        };
        BlendSetting setting;
        // "[_Src=One]" gives the identifier of _Src with a default of 1, and "[_Src]" leaves the
        // default untouched. "[]" is too short for this branch and fails as an unknown name.
        if (word.size() > 2 && word.front() == '[' && word.back() == ']') {
            std::string_view inner = word.substr(1, word.size() - 2);
            const size_t equals = inner.find('=');
            if (equals != std::string_view::npos) {
                setting.Default = byName(inner.substr(equals + 1));
                inner = inner.substr(0, equals);
            }
            // Catches a default without a property, as in "[=One]".
            if (inner.empty())
                Fail("a blend property needs a name");
            setting.PropertyId = PropertyToID(inner);
            return setting;
        }
        setting.Fixed = byName(word);
        return setting;
    }

    void ParseBlend(ShaderPassSource& pass, const std::vector<std::string_view>& words)
    {
        // A later #blend in the same pass overrides an earlier one.
        if (words.size() == 2 && words[1] == "off") {
            pass.BlendEnabled = false;
            return;
        }
        if (words.size() != 3 && words.size() != 4)
            Fail("#blend takes \"off\", or a source and a destination factor and an optional operation");
        pass.BlendEnabled = true;
        pass.Src = Setting(words[1], c_FactorNames, "factor");
        pass.Dst = Setting(words[2], c_FactorNames, "factor");
        pass.Op = words.size() == 4 ? Setting(words[3], c_OpNames, "operation") : BlendSetting{0};
    }

    std::string_view m_Name;
    std::string_view m_Text;
    const ShaderIncludeLoader& m_Include;
    ShaderSource m_Source;
    // Source-string number of the last pasted piece. 0 stands for the shader file itself, so the
    // first piece gets 1.
    int m_IncludeCount = 0;
    Section m_Section = Section::Preamble;
    int m_Line = 0;
};

}  // namespace

ShaderSource ParseShaderSource(std::string_view name, std::string_view text, const ShaderIncludeLoader& include)
{
    return Parser(name, text, include).Run();
}

}  // namespace Platform
