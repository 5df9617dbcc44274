#include "platform/Render/ShaderSource.h"

#include <array>
#include <charconv>
#include <sstream>

#include "platform/Render/ShaderProperty.h"

namespace Platform {
namespace {

constexpr std::array<std::string_view, 11> c_FactorNames{
    "Zero",     "One",      "DstColor",         "SrcColor",         "OneMinusDstColor", "SrcAlpha",
    "OneMinusSrcColor", "DstAlpha", "OneMinusDstAlpha", "SrcAlphaSaturate", "OneMinusSrcAlpha"};
constexpr std::array<std::string_view, 5> c_OpNames{"Add", "Subtract", "ReverseSubtract", "Min", "Max"};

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

class Parser {
public:
    Parser(std::string_view name, std::string_view text) : m_Name(name), m_Text(text) {}

    ShaderSource Run()
    {
        size_t position = 0;
        int line = 0;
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
        if (m_Source.Passes.empty())
            Fail("the shader has no pass");
        for (const auto& pass : m_Source.Passes)
            if (!pass.HasVertex || !pass.HasFragment)
                Fail("pass " + (pass.Name.empty() ? std::string("without a name") : pass.Name) +
                     " needs a #vertex and a #fragment section");
        return std::move(m_Source);
    }

private:
    enum class Section { Preamble, Common, PassHeader, Vertex, Fragment };

    [[noreturn]] void Fail(const std::string& what) const
    {
        throw ShaderFormatError("Shader " + std::string(m_Name) + ", line " + std::to_string(m_Line) + ": " + what);
    }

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
            for (size_t i = 1; i < words.size(); ++i)
                m_Source.Keywords.emplace_back(words[i]);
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
            CurrentPass().HasVertex = true;
            CurrentPass().VertexLine = line + 1;
            m_Section = Section::Vertex;
        } else if (word == "#fragment") {
            CurrentPass().HasFragment = true;
            CurrentPass().FragmentLine = line + 1;
            m_Section = Section::Fragment;
        } else {
            return false;
        }
        return true;
    }

    void Append(std::string_view text)
    {
        std::string* target = nullptr;
        switch (m_Section) {
        case Section::Preamble: return;
        case Section::Common: target = &m_Source.Common; break;
        case Section::PassHeader:
            if (Words(text).empty() || text.find("//") == text.find_first_not_of(" \t"))
                return;
            Fail("GLSL outside a #vertex or #fragment section");
        case Section::Vertex: target = &CurrentPass().Vertex; break;
        case Section::Fragment: target = &CurrentPass().Fragment; break;
        }
        target->append(text);
        target->push_back('\n');
    }

    template <size_t N>
    BlendSetting Setting(std::string_view word, const std::array<std::string_view, N>& names, const char* what)
    {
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
        if (word.size() > 2 && word.front() == '[' && word.back() == ']') {
            std::string_view inner = word.substr(1, word.size() - 2);
            const size_t equals = inner.find('=');
            if (equals != std::string_view::npos) {
                setting.Default = byName(inner.substr(equals + 1));
                inner = inner.substr(0, equals);
            }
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
    ShaderSource m_Source;
    Section m_Section = Section::Preamble;
    int m_Line = 0;
};

}  // namespace

ShaderSource ParseShaderSource(std::string_view name, std::string_view text)
{
    return Parser(name, text).Run();
}

}  // namespace Platform
