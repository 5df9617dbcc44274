#pragma once
// What laying out a text gives: one record per character (tags removed), one per line, and the
// vertex data of its mesh, one sub-mesh per atlas texture. Positions are in the text's own space
// (the space of the rectangle it was laid out in), y up.

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/Render/RenderTypes.h"

namespace Platform {

class FontAsset;
struct FontGlyph;

/// One character of a laid-out text.
struct CharacterInfo {
    char32_t Character = 0;
    int SourceIndex = 0;     // byte offset in the text, tags included
    bool IsVisible = false;  // draws ink (white space, line feeds and glyphs that failed do not)
    int LineNumber = 0;
    int SubMeshIndex = -1;   // the sub-mesh of its quad; -1 when not visible
    int VertexIndex = -1;    // its first vertex in that sub-mesh (four, in the order lower-left,
                             // upper-left, upper-right, lower-right); -1 when not visible
    float PointSize = 0;
    Color32 Color;           // its colour from the text and its tags
    glm::vec2 Origin{0};     // pen position on the baseline before the character
    float XAdvance = 0;      // pen x after it
    float Baseline = 0;
    FontAsset* Font = nullptr;  // the font its glyph came from; null without a glyph
    FontGlyph* Glyph = nullptr;  // the glyph drawn for it
};

/// One line of a laid-out text.
struct LineInfo {
    int FirstCharacterIndex = 0;
    int LastCharacterIndex = -1;  // its line feed, when it ends with one; -1 for an empty last line
    int CharacterCount = 0;
    int VisibleCharacterCount = 0;
    int FirstVisibleCharacterIndex = -1;
    int LastVisibleCharacterIndex = -1;
    float Width = 0;       // advance from the line's start to its last character that is not white space
    float Ascender = 0;    // y of the line's top
    float Baseline = 0;    // y of its baseline
    float Descender = 0;   // y of its bottom
    float LineHeight = 0;  // baseline-to-baseline distance at its size
    glm::vec2 ExtentsMin{0};  // (x of the line's start, Descender)
    glm::vec2 ExtentsMax{0};  // (x where its last character that is not white space ends, Ascender)
};

/// The vertex data of the characters drawn from one atlas texture.
struct TextSubMeshInfo {
    FontAsset* Font = nullptr;
    int AtlasIndex = 0;
    std::vector<glm::vec3> Positions;
    std::vector<glm::vec2> UVs;
    std::vector<Color32> Colors;   // straight alpha
    std::vector<int> Triangles;    // two per character
};

/// A laid-out text.
struct TextInfo {
    std::vector<CharacterInfo> Characters;
    std::vector<LineInfo> Lines;
    std::vector<TextSubMeshInfo> SubMeshes;

    /// Number of characters (tags removed; one per code point).
    int CharacterCount() const { return static_cast<int>(Characters.size()); }
    /// Number of lines: 0 for an empty text, else one more than its line feeds.
    int LineCount() const { return static_cast<int>(Lines.size()); }
};

}  // namespace Platform
