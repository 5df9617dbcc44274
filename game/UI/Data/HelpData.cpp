/*
 * Loads the help topics from their JSON data asset and picks the page to show first. Both halves
 * keep the same promise, that a page pointer is not null: Load fills the gaps in the file, and
 * GetFirstPage makes a page where a list is empty.
 */
#include "game/UI/Data/HelpData.h"

#include <algorithm>

#include "platform/Assets/AssetStore.h"
#include "platform/Core/Log.h"
#include "platform/Json/Json.h"

namespace Oskelt {

HelpConfig HelpConfig::Load()
{
    try {
        const std::optional<std::string> text = Platform::AssetStore::Shared().LoadText(Platform::AssetKind::Data, c_ResourcePath);
        if (!text) {
            Platform::Log::Warning(std::string("加载 ") + c_ResourcePath + " 失败");
            return {};
        }
        HelpConfig config = Platform::FromOutsideJson<HelpConfig>(*text).value_or(HelpConfig{});
        // A null page in the file is an empty page, not a hole.
        for (auto* genre : {&config.helpDataManual, &config.helpDataDescription})
            for (HelpData& topic : *genre)
                for (auto& page : topic.pages)
                    if (!page)
                        page = std::make_shared<HelpData::Page>();
        return config;
    } catch (const std::exception& error) {
        Platform::Log::Warning(std::string("加载 ") + c_ResourcePath + " 失败: " + error.what());
        return {};
    }
}

// Looks at the first topic only; if that one has no pages the result is empty, even when a later
// topic has some.
std::shared_ptr<HelpData::Page> HelpDataExtension::GetFirstPage(const std::vector<HelpData>& array)
{
    return array.empty() ? std::make_shared<HelpData::Page>() : GetFirstPage(array.front());
}

std::shared_ptr<HelpData::Page> HelpDataExtension::GetFirstPage(const HelpData& data)
{
    return data.pages.empty() ? std::make_shared<HelpData::Page>() : data.pages.front();
}

}  // namespace Oskelt
