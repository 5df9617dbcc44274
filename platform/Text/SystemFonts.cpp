/*
 * Asks fontconfig for the closest match to a pattern, checks that it covers the wanted language,
 * and returns its path and face index. The Chinese font lookup runs that search with a fixed file
 * as fallback, and a separate reader loads a file whole.
 */
#include "platform/Text/SystemFonts.h"

#include <cstdint>
#include <fstream>

#include <fontconfig/fontconfig.h>

namespace Platform {
namespace {

constexpr const char* c_BundledCjkFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

}  // namespace

std::optional<FontFileLocation> FindSystemFont(const std::string& pattern, const std::string& language)
{
    if (!FcInit())
        return std::nullopt;
    FcConfig* config = nullptr;  // the current configuration
    std::optional<FontFileLocation> found;
    FcPattern* query = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (query) {
        // The configuration's rules go in first, then the defaults; FcFontMatch expects both to
        // have been applied to the query.
        FcConfigSubstitute(config, query, FcMatchPattern);
        FcDefaultSubstitute(query);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(config, query, &result);
        if (match) {
            // fontconfig always answers with its closest font; a language asked for must really be there.
            bool supported = language.empty();
            FcLangSet* languages = nullptr;
            // Only an exact hit passes: a font listing the same language for another territory,
            // such as zh-tw when zh-cn is asked for, is turned down.
            if (!supported && FcPatternGetLangSet(match, FC_LANG, 0, &languages) == FcResultMatch)
                supported = FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>(language.c_str())) == FcLangEqual;
            FcChar8* file = nullptr;
            int index = 0;
            if (supported && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
                FcPatternGetInteger(match, FC_INDEX, 0, &index);
                // The path belongs to the match pattern, so it is copied into a string before that
                // pattern is destroyed.
                found = FontFileLocation{reinterpret_cast<const char*>(file), index};
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(query);
    }
    return found;
}

FontFileLocation BuiltInCjkFontLocation()
{
    if (std::optional<FontFileLocation> found = FindSystemFont(":lang=zh-cn", "zh-cn"))
        return *found;
    return {c_BundledCjkFont, 0};
}

std::optional<std::vector<uint8_t>> ReadFontFile(const std::string& path)
{
    // Opening at the end lets tellg report the size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size < 0)
        return std::nullopt;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    in.seekg(0);
    // A short read gives none, while an empty file gives an empty vector.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size))
        return std::nullopt;
    return bytes;
}

}  // namespace Platform
