/*
 * Turns a font file on disk into the font for story text and tells listeners about it. Initialize
 * takes the path from the settings and passes it to LoadFontFile, which checks the file step by
 * step and returns null at the first failure. A usable font goes on to SetFont, which runs it
 * through Flavorize, stores it in the shared CustomFont and then raises OnFontChanged. When
 * loading fails, Initialize returns early, so CustomFont keeps its value and no event is raised.
 */
#include "game/Managers/Static/CustomFontManager.h"

#include <filesystem>
#include <system_error>

#include "game/Settings/TextSettings.h"
#include "platform/Core/Log.h"
#include "platform/Render/Material.h"
#include "platform/Strings/Numbers.h"
#include "platform/Text/FontAsset.h"
#include "platform/Text/FontEngine.h"
#include "platform/Text/SystemFonts.h"
#include "platform/Text/TextShader.h"

namespace Oskelt {

std::shared_ptr<Platform::FontAsset> CustomFontManager::CustomFont;
const int CustomFontManager::UnderlayColorId = Platform::TextShader::UnderlayColorId();
const int CustomFontManager::UnderlayDilateId = Platform::TextShader::UnderlayDilateId();
Platform::Event<> CustomFontManager::OnFontChanged;

namespace {

// The game's underlay: a dark blue-grey outline behind story text.
constexpr Platform::Color c_UnderlayColor{32 / 255.0f, 33 / 255.0f, 47 / 255.0f, 1};
constexpr float c_UnderlayDilate = 0.72f;

}  // namespace

// Both separators count, whichever comes last: in "C:\Fonts/My.ttf" the cut is at index 8, and the
// name is "My.ttf". A path that ends in a separator gives an empty name.
std::string CustomFontManager::FontDisplayName(std::string_view path)
{
    // A path from Windows settings carries backslashes, one chosen here forward slashes.
    const size_t cut = path.find_last_of("\\/");
    return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

std::shared_ptr<Platform::FontAsset> CustomFontManager::LoadFontFile(const std::string& path)
{
    // With an error code passed in, a path that cannot be examined makes the check false instead
    // of throwing, so it ends in the same warning as a missing file.
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::path(path), error)) {
        Platform::Log::Warning("The font file " + path + " does not exist or is not a file; the default font stays");
        return nullptr;
    }
    const std::uintmax_t size = std::filesystem::file_size(std::filesystem::path(path), error);
    // The size is tested before the read, so an oversized file is never brought into memory. A
    // file of exactly 67,108,864 bytes still passes.
    if (error || size > c_MaxFontFileSize) {
        Platform::Log::Warning("The font file " + path + " is too large to be a font (" +
                               Platform::FormatInt(static_cast<std::int64_t>(size)) +
                               " bytes); the default font stays");
        return nullptr;
    }
    std::optional<std::vector<uint8_t>> bytes = Platform::ReadFontFile(path);
    if (!bytes) {
        Platform::Log::Warning("The font file " + path + " cannot be read; the default font stays");
        return nullptr;
    }
    std::shared_ptr<Platform::FontAsset> font = Platform::FontAsset::CreateFontAsset(std::move(*bytes));
    if (!font) {
        Platform::Log::Warning("The file " + path + " is not a font; the default font stays");
        return nullptr;
    }
    font->Name = FontDisplayName(path);
    return font;
}

void CustomFontManager::Initialize()
{
    // This comes before the path check, so the engine is reset even when no custom font is
    // remembered, and before any font is created here.
    Platform::FontEngine::Reset();
    const std::string path = TextSettings::Instance().CustomFontPath.Value();
    if (path.empty())
        return;
    std::shared_ptr<Platform::FontAsset> font = LoadFontFile(path);
    if (!font)
        return;
    SetFont(font);
    Platform::Log::Info("CustomFont Initialize : " + font->Name);
}

void CustomFontManager::SetFont(std::shared_ptr<Platform::FontAsset> font)
{
    // The field is set before the event, so a listener that reads CustomFont already sees the new
    // font. A null font passes through Flavorize, clears the field and still raises the event.
    CustomFont = Flavorize(std::move(font));
    OnFontChanged.RaiseGuarded("CustomFontManager.OnFontChanged");
}

std::shared_ptr<Platform::FontAsset> CustomFontManager::Flavorize(std::shared_ptr<Platform::FontAsset> font)
{
    if (!font)
        return font;
    // The material is changed in place, so everything that shares it gets the underlay. Doing this
    // twice to one font just writes the same values again.
    Platform::Material& material = *font->GetMaterial();
    material.SetColor(UnderlayColorId, c_UnderlayColor);
    material.SetFloat(UnderlayDilateId, c_UnderlayDilate);
    material.EnableKeyword(Platform::TextShader::c_UnderlayKeyword);
    return font;
}

void CustomFontManager::Reset()
{
    // Nothing is raised here: subscribers are dropped without hearing that the font is gone.
    CustomFont.reset();
    OnFontChanged.Clear();
}

}  // namespace Oskelt
