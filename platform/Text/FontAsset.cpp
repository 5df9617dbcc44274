/*
 * Serves glyphs of one font face as signed distance fields packed into atlases, and looks in other
 * fonts for characters the face lacks. A character is first resolved to a font and a glyph with
 * metrics only; the bitmap is made later, when RenderGlyph is called for it. Lookups are cached,
 * misses and failures included, so a bad character costs its full search once. Several caches hold
 * plain pointers to glyphs in m_Glyphs, so entries there must neither move nor be removed while
 * those pointers are in use.
 */
#include "platform/Text/FontAsset.h"

#include <algorithm>
#include <cstdio>

#include "platform/Core/Log.h"
#include "platform/Render/Material.h"
#include "platform/Render/Shader.h"
#include "platform/Text/GlyphAtlas.h"
#include "platform/Text/SystemFonts.h"
#include "platform/Text/TextShader.h"

namespace Platform {
namespace {

std::string CodePointText(char32_t character)
{
    // Four digits are a minimum, not a limit. Even a full 32-bit value such as "U+FFFFFFFF" fits
    // with its terminator.
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(character));
    return text;
}

}  // namespace

// Name is read from the face before the face is moved from. Members are initialised in the order
// they are declared, so Name must stay declared ahead of m_Face. The face must not be null, which
// both factory functions check.
FontAsset::FontAsset(std::unique_ptr<FontFace> face, const FontAssetCreationSettings& settings)
    : Name(face->Info().FamilyName), m_Face(std::move(face)), m_Settings(settings)
{
}

FontAsset::~FontAsset() = default;

bool FontAsset::SettingsAreUsable(const FontAssetCreationSettings& settings)
{
    return settings.SamplingPointSize > 0 && settings.AtlasPadding >= 1 && settings.AtlasWidth > 0 &&
           settings.AtlasHeight > 0;
}

std::shared_ptr<FontAsset> FontAsset::CreateFontAsset(std::vector<uint8_t> bytes,
                                                      const FontAssetCreationSettings& settings)
{
    // Unusable settings are turned down before the font is opened, and the caller gets the same
    // null as for a font that cannot be opened.
    if (!SettingsAreUsable(settings))
        return nullptr;
    std::unique_ptr<FontFace> face = FontFace::Open(std::move(bytes), settings.FaceIndex, settings.SamplingPointSize);
    if (!face)
        return nullptr;
    return std::shared_ptr<FontAsset>(new FontAsset(std::move(face), settings));
}

std::shared_ptr<FontAsset> FontAsset::CreateFontAssetFromFile(const std::string& path,
                                                              const FontAssetCreationSettings& settings)
{
    if (!SettingsAreUsable(settings))
        return nullptr;
    std::unique_ptr<FontFace> face = FontFace::OpenFile(path, settings.FaceIndex, settings.SamplingPointSize);
    if (!face)
        return nullptr;
    return std::shared_ptr<FontAsset>(new FontAsset(std::move(face), settings));
}

const std::shared_ptr<FontAsset>& FontAsset::BuiltIn()
{
    // Made on the first call and kept until the program ends. A failed load is kept too, so the
    // error is logged once, there is no second attempt, and callers have to expect null.
    static const std::shared_ptr<FontAsset> font = [] {
        const FontFileLocation location = BuiltInCjkFontLocation();
        FontAssetCreationSettings settings;
        settings.FaceIndex = location.FaceIndex;
        // An installed system font: read as its glyphs are needed, not held whole (a CJK font is
        // several MiB, of which the game's texts use a small part).
        std::shared_ptr<FontAsset> made = CreateFontAssetFromFile(location.Path, settings);
        if (!made)
            Log::Error("The built-in font " + location.Path + " cannot be loaded; Chinese text will not show");
        return made;
    }();
    return font;
}

void FontAsset::SetFallbackFontAssets(std::vector<std::shared_ptr<FontAsset>> fonts)
{
    // ResolveIn follows every entry without a null check, so nulls must not get into the list.
    std::erase(fonts, nullptr);
    m_Fallbacks = std::move(fonts);
    // Cached results point to fonts and glyphs of the old list, which may be gone once that list
    // is released. Characters that were not found must also be looked up again in the new fonts.
    m_Resolved.clear();
    ++m_FallbackVersion;
}

bool FontAsset::HasCharacter(char32_t character) const
{
    // Index 0 means that the face has no glyph for the character. Fallback fonts are not asked.
    return m_Face->GlyphIndex(character) != 0;
}

FontGlyph* FontAsset::GlyphByIndex(uint32_t index)
{
    auto found = m_Glyphs.find(index);
    if (found != m_Glyphs.end())
        return &found->second;
    FontGlyph glyph;
    glyph.Index = index;
    // A glyph without metrics is still stored, marked as failed, so that RenderGlyph gives up on
    // it at once.
    if (!m_Face->LoadMetrics(index, glyph.Metrics))
        glyph.RenderFailed = true;
    glyph.HasInk = !glyph.RenderFailed && glyph.Metrics.Width > 0 && glyph.Metrics.Height > 0;
    // Keyed by glyph index, so characters that share a glyph in the face also share one entry and
    // one place in the atlas.
    return &m_Glyphs.emplace(index, glyph).first->second;
}

FontGlyph* FontAsset::GetGlyph(char32_t character)
{
    auto found = m_Characters.find(character);
    if (found != m_Characters.end())
        return found->second;
    const uint32_t index = m_Face->GlyphIndex(character);
    FontGlyph* glyph = index == 0 ? nullptr : GlyphByIndex(index);
    // A null is stored for a character the face lacks, so the face is not asked again.
    m_Characters.emplace(character, glyph);
    return glyph;
}

ResolvedGlyph FontAsset::ResolveIn(char32_t character, std::vector<const FontAsset*>& visited)
{
    // Fonts may name each other as fallbacks. The list of fonts already searched ends such a
    // circle, and also keeps a font reachable by two ways from being searched twice.
    if (std::find(visited.begin(), visited.end(), this) != visited.end())
        return {};
    visited.push_back(this);
    if (FontGlyph* glyph = GetGlyph(character))
        return {this, glyph};
    // Depth first: the fallbacks of the first fallback are tried before the second fallback, so
    // the order of the list decides which font wins.
    for (const std::shared_ptr<FontAsset>& fallback : m_Fallbacks)
        if (ResolvedGlyph found = fallback->ResolveIn(character, visited))
            return found;
    return {};
}

ResolvedGlyph FontAsset::Resolve(char32_t character)
{
    auto cached = m_Resolved.find(character);
    if (cached != m_Resolved.end())
        return cached->second;
    std::vector<const FontAsset*> visited;
    ResolvedGlyph found = ResolveIn(character, visited);
    if (!found) {
        const std::shared_ptr<FontAsset>& builtIn = BuiltIn();
        // The same visited list is passed on, so the built-in font is not searched again if it was
        // already reached as a fallback.
        if (builtIn && builtIn.get() != this)
            found = builtIn->ResolveIn(character, visited);
    }
    m_Resolved.emplace(character, found);
    return found;
}

ResolvedGlyph FontAsset::ResolveForDisplay(char32_t character)
{
    if (ResolvedGlyph found = Resolve(character))
        return found;
    // The insert succeeds only the first time, which limits the warning to one per character for
    // this font.
    if (m_WarnedMissing.insert(character).second)
        Log::Warning("The character " + CodePointText(character) + " is in neither the font " + Name +
                     " nor its fallbacks; it is drawn as " + CodePointText(c_MissingCharacter));
    if (ResolvedGlyph replacement = Resolve(c_MissingCharacter))
        return replacement;
    // Glyph 0 is by convention the font's own mark for a missing character. GlyphByIndex never
    // returns null, so the caller gets a glyph in every case, though it may be one that failed to
    // load.
    return {this, GlyphByIndex(0)};
}

// Must be called on the font the glyph belongs to, because the index, the atlases and the scratch
// bitmap are all that font's own. Success and failure are both recorded in the glyph, so later
// calls return at once.
bool FontAsset::RenderGlyph(FontGlyph& glyph)
{
    if (glyph.Rendered)
        return true;
    if (glyph.RenderFailed)
        return false;
    if (!m_Face->RenderSdf(glyph.Index, m_Settings.AtlasPadding, m_Scratch)) {
        glyph.RenderFailed = true;
        return false;
    }
    // An empty bitmap, as a space may give, counts as rendered but takes no room in an atlas. Its
    // atlas fields are not set, so HasInk has to be checked before they are used.
    if (m_Scratch.Width == 0 || m_Scratch.Height == 0) {
        glyph.HasInk = false;
        glyph.Rendered = true;
        return true;
    }
    std::optional<RectInt> place;
    // Only the newest atlas is tried; gaps left in earlier ones are not filled.
    if (!m_Atlases.empty())
        place = m_Atlases.back()->TryAdd(m_Scratch.Width, m_Scratch.Height, m_Scratch.Pixels.data());
    // The first atlas is always allowed, further ones only with MultiAtlas. Without it, a glyph
    // that finds no room is marked as failed for good.
    if (!place && (m_Atlases.empty() || m_Settings.MultiAtlas)) {
        m_Atlases.push_back(std::make_unique<GlyphAtlas>(m_Settings.AtlasWidth, m_Settings.AtlasHeight,
                                                         Name + " Atlas " + std::to_string(m_Atlases.size())));
        place = m_Atlases.back()->TryAdd(m_Scratch.Width, m_Scratch.Height, m_Scratch.Pixels.data());
    }
    if (!place) {
        glyph.RenderFailed = true;
        return false;
    }
    glyph.HasInk = true;
    glyph.Rendered = true;
    // The place was found in the last atlas on either path, so its index is the count less one.
    glyph.AtlasIndex = static_cast<int>(m_Atlases.size()) - 1;
    glyph.AtlasRect = *place;
    glyph.BitmapLeft = m_Scratch.Left;
    glyph.BitmapTop = m_Scratch.Top;
    return true;
}

bool FontAsset::TryAddCharacters(std::u32string_view characters, std::u32string* missing)
{
    bool all = true;
    for (char32_t character : characters) {
        // Uses this font alone: a character that only a fallback has is reported as missing. The
        // loop goes on after a failure so that the remaining characters are still rendered.
        // Missing characters are appended to what the string already holds, once for each time
        // they occur.
        FontGlyph* glyph = GetGlyph(character);
        if (!glyph || !RenderGlyph(*glyph)) {
            all = false;
            if (missing)
                missing->push_back(character);
        }
    }
    return all;
}

const std::shared_ptr<Material>& FontAsset::GetMaterial()
{
    // Created on first use and then shared, so a change made to the returned material affects
    // everyone who uses this font's material.
    if (!m_Material) {
        m_Material = std::make_shared<Material>(Shader::Find(TextShader::c_Name));
        m_Material->Name = Name + " Material";
        m_Material->SetFloat(TextShader::GradientScaleId(), GradientScale());
        m_Material->SetColor(TextShader::ColorId(), Color{1, 1, 1, 1});
    }
    return m_Material;
}

}  // namespace Platform
