#pragma once
// A text to show or to measure: a string with tags (RichTextParser.h), its font, size, colour
// and rectangle, laid out into characters and lines (TextInfo.h) and into a mesh of
// signed-distance-field glyph quads, one sub-mesh per atlas texture, drawn with the font's
// material through the render layer.
//
// Nothing here needs a render device until it is drawn, so a RichText that is never drawn is the
// "hidden text" that measures: GetPreferredValues loads glyph metrics only, and even the mesh
// (which renders glyphs into the atlases on the CPU) is built without one.
//
// Typing reveal, as the dialog box does it each frame: SetMaxVisibleCharacters, ForceMeshUpdate
// (characters from the limit on get no area and every character starts from its own colour),
// SetCharacterAlpha for the characters fading in, then UpdateVertexColors, which pushes the
// colours alone to the mesh without laying anything out again.

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "platform/Core/Color.h"
#include "platform/Text/TextInfo.h"
#include "platform/Text/TextLayout.h"

namespace Platform {

class FontAsset;
class Material;
class MaterialPropertyBlock;
class Mesh;
class Texture;
struct FrameUniforms;

class RichText {
public:
    /// No limit on the visible characters.
    static constexpr int c_NoLimit = std::numeric_limits<int>::max();

    RichText();
    ~RichText();
    RichText(const RichText&) = delete;
    RichText& operator=(const RichText&) = delete;

    /// The text with its tags.
    const std::string& Text() const { return m_Text; }
    /// Sets the text.
    void SetText(std::string text);
    /// The font set (null: the built-in font).
    const std::shared_ptr<FontAsset>& Font() const { return m_Font; }
    /// Sets the font; null uses the built-in font.
    void SetFont(std::shared_ptr<FontAsset> font);
    /// The font drawn with: the one set, else the built-in font (null when even that is missing).
    FontAsset* EffectiveFont() const;
    /// Font size in canvas units (the em of a character without a size tag); default 36.
    float FontSize() const { return m_FontSize; }
    /// Sets the font size.
    void SetFontSize(float size);
    /// Colour of characters without a colour tag; default opaque white.
    Color GetColor() const { return m_Color; }
    /// Sets the colour.
    void SetColor(Color color);
    /// Whether tags are read (default true); off, they show as written.
    bool RichTextEnabled() const { return m_RichText; }
    /// Sets whether tags are read.
    void SetRichTextEnabled(bool enabled);
    /// Whether lines break at the rectangle's width (default true).
    bool WordWrap() const { return m_Settings.WordWrap; }
    /// Sets word wrapping.
    void SetWordWrap(bool wrap);
    /// Horizontal alignment of the lines in the rectangle (default left).
    HorizontalAlignment GetHorizontalAlignment() const { return m_Settings.Horizontal; }
    /// Sets the horizontal alignment.
    void SetHorizontalAlignment(HorizontalAlignment alignment);
    /// Vertical alignment of the text in the rectangle (default top).
    VerticalAlignment GetVerticalAlignment() const { return m_Settings.Vertical; }
    /// Sets the vertical alignment.
    void SetVerticalAlignment(VerticalAlignment alignment);
    /// Space added between lines, canvas units (default 0).
    float LineSpacing() const { return m_Settings.LineSpacing; }
    /// Sets the line spacing.
    void SetLineSpacing(float spacing);
    /// The rectangle's lower-left corner in the text's own space.
    glm::vec2 RectPosition() const { return m_Settings.RectPosition; }
    /// The rectangle's size (its width is where lines break).
    glm::vec2 RectSize() const { return m_Settings.RectSize; }
    /// Sets the rectangle the text is laid out in (a UI rect transform's rectangle, say).
    void SetRect(glm::vec2 position, glm::vec2 size);

    /// Characters from this index on are not drawn (c_NoLimit: all are); negative counts as 0.
    int MaxVisibleCharacters() const { return m_MaxVisible; }
    /// Sets the visible-character limit; the mesh follows at the next ForceMeshUpdate.
    void SetMaxVisibleCharacters(int count);

    /// Lays the text out again when anything it depends on changed, then rebuilds the mesh's
    /// vertex data from the layout: the visible-character limit applied, every vertex in its
    /// character's own colour. Glyphs not yet in an atlas are rendered into one.
    void ForceMeshUpdate();
    /// The laid-out text, brought up to date first (as ForceMeshUpdate, when anything changed).
    const TextInfo& GetTextInfo();
    /// Number of characters of the laid-out text (tags removed).
    int CharacterCount();
    /// Number of lines of the laid-out text.
    int LineCount();
    /// Counts layouts: it changes exactly when the text is laid out again.
    uint64_t LayoutVersion() const { return m_LayoutVersion; }

    /// The size the text takes with lines broken at `width` (infinity: only at line feeds), in
    /// this text's font and size; the width is that of its widest line, at most `width` unless a
    /// single character is wider. Needs no render device and fills no atlas.
    glm::vec2 GetPreferredValues(float width = std::numeric_limits<float>::infinity());
    /// The same for another text in this text's settings (this text is left as it is).
    glm::vec2 GetPreferredValues(std::string_view text, float width = std::numeric_limits<float>::infinity());
    /// The size of the characters drawn now (those before the visible-character limit that are
    /// not white space), each counted from its pen position to its advance and from its line's
    /// descender to its ascender; (0, 0) when none is drawn.
    glm::vec2 GetRenderedValues();

    /// Writes `alpha` into the four vertex colours of character `index`; characters that are not
    /// visible, or lie outside the text, are left alone. UpdateVertexColors shows it.
    void SetCharacterAlpha(int index, uint8_t alpha);
    /// Pushes the vertex colours (and only them) to the meshes.
    void UpdateVertexColors();

    /// Number of sub-meshes (atlas textures) of the mesh.
    int SubMeshCount();
    /// The mesh of a sub-mesh, up to date (its sub-mesh 0 holds the triangles).
    const Mesh& GetMesh(int subMesh);
    /// The atlas texture a sub-mesh is drawn with, its pending glyphs uploaded to the current device.
    std::shared_ptr<Texture> GetSubMeshTexture(int subMesh);
    /// The material the text is drawn with: its font's (null without a font).
    const std::shared_ptr<Material>& GetMaterial();

    /// Draws every sub-mesh with the font's material into the render target bound now, under
    /// `frame`'s matrices; `block` (which may set "_Color") applies to every sub-mesh.
    void Draw(const FrameUniforms& frame, const glm::mat4& objectToWorld, const MaterialPropertyBlock* block = nullptr);
    /// Draws as Graphics::DrawMeshNow does: into the active render texture with Graphics' view
    /// and projection.
    void DrawNow(const glm::mat4& objectToWorld, const MaterialPropertyBlock* block = nullptr);

private:
    void MarkLayoutDirty();
    void Parse(std::string_view text, std::vector<TextElement>& elements) const;
    void EnsureLayout();
    void EnsureMesh();
    void FillMesh();
    void SyncMesh(int subMesh, bool colorsOnly);

    std::string m_Text;
    std::shared_ptr<FontAsset> m_Font;
    float m_FontSize = 36;
    Color m_Color{1, 1, 1, 1};
    bool m_RichText = true;
    TextLayoutSettings m_Settings;
    int m_MaxVisible = c_NoLimit;

    TextLayout m_Layout;
    std::vector<TextElement> m_Elements;
    std::vector<TextElement> m_Scratch;
    TextInfo m_Info;
    FontAsset* m_LaidOutFont = nullptr;
    uint64_t m_LaidOutFallbacks = 0;  // the font's fallback version when laid out
    bool m_LayoutDirty = true;
    bool m_MeshDirty = true;
    uint64_t m_LayoutVersion = 0;
    std::vector<std::unique_ptr<Mesh>> m_Meshes;
    std::vector<bool> m_MeshStale;
};

}  // namespace Platform
