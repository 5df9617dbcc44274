#pragma once
// A graphic that shows text: the rich-text renderer's text (tags, fonts with fallbacks,
// line breaking, signed-distance-field glyphs) laid out in the graphic's rectangle. The
// graphic's colour is the colour of characters without a colour tag; the text is drawn with its
// font's material unless the graphic has a material of its own.
//
// The typing reveal works as on the renderer's text: SetMaxVisibleCharacters, ForceMeshUpdate,
// SetCharacterAlpha, UpdateVertexColors; the graphic shows the result in the same frame. Code
// that changes the underlying text through Rich() calls SetVerticesDirty() afterwards.

#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Text/RichText.h"
#include "platform/UI/Graphic.h"

namespace Platform {

class FontAsset;

class Text : public Graphic {
public:
    Text();
    ~Text() override;

    /// The text with its tags.
    const std::string& GetText() const { return m_Rich.Text(); }
    /// Sets the text.
    void SetText(std::string text);
    /// The font set (null: the built-in font).
    const std::shared_ptr<FontAsset>& Font() const { return m_Rich.Font(); }
    /// Sets the font (null: the built-in font).
    void SetFont(std::shared_ptr<FontAsset> font);
    /// Font size in canvas units.
    float FontSize() const { return m_Rich.FontSize(); }
    /// Sets the font size.
    void SetFontSize(float size);
    /// Sets where the lines sit in the rectangle.
    void SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical);
    /// Sets whether lines break at the rectangle's width.
    void SetWordWrap(bool wrap);
    /// Sets the space added between lines.
    void SetLineSpacing(float spacing);
    /// Sets whether tags are read.
    void SetRichTextEnabled(bool enabled);

    /// Characters from this index on are not drawn.
    int MaxVisibleCharacters() const { return m_Rich.MaxVisibleCharacters(); }
    /// Sets the visible-character limit (RichText::c_NoLimit: all).
    void SetMaxVisibleCharacters(int count);
    /// Number of characters of the laid-out text.
    int CharacterCount();
    /// Lays out again when needed and rebuilds the vertex data (every character in its own colour).
    void ForceMeshUpdate();
    /// The laid-out text in the graphic's own space.
    const TextInfo& GetTextInfo();
    /// Writes the alpha of one character's vertices (shown after UpdateVertexColors).
    void SetCharacterAlpha(int index, uint8_t alpha);
    /// Shows the vertex colours written since the last update.
    void UpdateVertexColors();

    /// The size the text takes when its lines break at `width`.
    glm::vec2 GetPreferredValues(float width = std::numeric_limits<float>::infinity());
    /// The size `text` would take in this text's settings, its lines broken at `width`.
    glm::vec2 GetPreferredValues(std::string_view text, float width = std::numeric_limits<float>::infinity());
    /// The width of the text on lines broken only at line feeds.
    float PreferredWidth() { return GetPreferredValues().x; }
    /// The height of the text with lines broken at the rectangle's width.
    float PreferredHeight();
    /// The size of the characters drawn now.
    glm::vec2 GetRenderedValues();

    /// The renderer's text itself.
    RichText& Rich() { return m_Rich; }

protected:
    void OnPopulateMesh(UiMesh& mesh, const UiRect& rect) override;

private:
    void Sync();

    RichText m_Rich;
};

}  // namespace Platform
