/*
 * Reads the gallery from its JSON data asset. A missing asset or a thrown error ends in a warning
 * and an empty gallery, so callers can loop over the result without a check.
 */
#include "game/UI/Data/ExtraCGConfig.h"

#include "platform/Assets/AssetStore.h"
#include "platform/Core/Log.h"
#include "platform/Json/Json.h"

namespace Oskelt {

ExtraGallery ExtraGallery::Load()
{
    try {
        const std::optional<std::string> text = Platform::AssetStore::Shared().LoadText(Platform::AssetKind::Data, c_ResourcePath);
        if (!text) {
            Platform::Log::Warning(std::string("加载 ") + c_ResourcePath + " 失败");
            return {};
        }
        // Text that yields no gallery also becomes an empty one.
        return Platform::FromOutsideJson<ExtraGallery>(*text).value_or(ExtraGallery{});
    } catch (const std::exception& error) {
        Platform::Log::Warning(std::string("加载 ") + c_ResourcePath + " 失败: " + error.what());
        return {};
    }
}

}  // namespace Oskelt
