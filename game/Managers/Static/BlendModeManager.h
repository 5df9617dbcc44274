#pragma once
// The table of named blend modes, read once, on first use, from the data asset "BlendMode":
// every entry with a non-empty ID, in list order. A missing or unreadable asset, or one without
// a list, leaves the table empty and logs "Failed to load BlendModeData or BlendMode list is
// null". An ID used again keeps its first entry (with a warning). Main thread only.

#include <memory>
#include <string>

#include "game/VNCore/SharedData/BlendMode/BlendModeData.h"
#include "platform/Json/Dictionary.h"

namespace Platform {
class AssetStore;
}

namespace Oskelt {

class BlendModeManager {
public:
    /// The table, keyed by each entry's ID.
    static const Platform::Dictionary<std::string, std::shared_ptr<BlendModeData>>& BlendModeDataDictionary();
    /// The entry named `id`, or null.
    static std::shared_ptr<BlendModeData> GetBlendMode(const std::string& id);

    /// Reads the asset from `store` instead of the application package (null: the package) (tests).
    static void UseAssetStore(Platform::AssetStore* store);
    /// Forgets the table; the next use reads the asset again (tests).
    static void Reset();
};

}  // namespace Oskelt
