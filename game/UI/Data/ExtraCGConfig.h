#pragma once
// The picture gallery's content: per character its name and entries, each entry one or more
// pictures by resource path (the first is its thumbnail). Read from the JSON data asset
// "UI/ExtraCGConfig". The music room's records belong beside them; nothing reads them yet.

#include <string>
#include <vector>

#include "platform/Json/FieldTable.h"

namespace Oskelt {

/// One gallery entry.
struct ExtraCGData {
    std::string identifier;
    /// Resource paths of the pictures; the first is the thumbnail.
    std::vector<std::string> textures;

    PLATFORM_RECORD(ExtraCGData, identifier, textures)
};

/// One character's gallery.
struct ExtraCGConfig {
    std::string characterId;
    /// Shown in the gallery's title.
    std::string characterName;
    std::vector<ExtraCGData> cgData;

    PLATFORM_RECORD(ExtraCGConfig, characterId, characterName, cgData)
};

/// One piece of the music room.
struct ExtraMusicData {
    std::string musicName;
    std::string composerName;
    /// Resource path of the clip.
    std::string musicClip;
    std::string description;

    PLATFORM_RECORD(ExtraMusicData, musicName, composerName, musicClip, description)
};

/// The music room's pieces.
struct ExtraMusicConfig {
    std::vector<ExtraMusicData> musicData;

    PLATFORM_RECORD(ExtraMusicConfig, musicData)
};

/// The gallery of the application package, by character; empty (logged) when missing or damaged.
struct ExtraGallery {
    static constexpr const char* c_ResourcePath = "UI/ExtraCGConfig";
    std::vector<ExtraCGConfig> characters;

    static ExtraGallery Load();

    PLATFORM_RECORD(ExtraGallery, characters)
};

}  // namespace Oskelt
