#pragma once
// The art manifest: JSON files, one per owner (stage, screens, ...), each naming pictures by
// resource path together with what to draw. A file may hold
//   "Characters": { id: look }   how each character is drawn (colours, hair, build),
//   "Pictures":   [ entry ]      pictures described in full (see ArtEntry),
//   "paths":      [ path ]       bare resource paths that must exist: drawn by the kind their
//                                folder implies unless some file describes them in full.
// A picture may be described once across all files, and a look given once.

#include "tools/arttool/Colour.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace ArtTool {

/// A manifest that cannot be read or does not make sense; the message names the file and entry.
class ManifestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How a character is drawn in every picture of it.
struct CharacterLook {
    std::string Id;
    std::string DisplayName;       ///< written on its pictures; the id when not given
    Colour Theme{0.5f, 0.6f, 0.9f, 1};  ///< its own colour: outline glow, name tag, avatar ring
    Colour Hair{0.25f, 0.2f, 0.2f, 1};
    Colour Eyes{0.3f, 0.3f, 0.5f, 1};
    Colour Skin{1.0f, 0.89f, 0.8f, 1};
    Colour Outfit{0.2f, 0.25f, 0.4f, 1};
    std::string HairStyle = "long";  ///< long, bob, ponytail, twintails, short, spiky, bun
    std::string Build = "girl";      ///< girl, boy, woman, child
    bool Shadow = false;             ///< a faceless shadow figure
};

/// One picture to draw.
struct ArtEntry {
    std::string Path;       ///< resource path without extension ("BackGround/教室/早")
    std::string Kind;       ///< background, image, cg, pose, avatar, quiz, ui_icon, ui_panel, ui_shape, splash, rulemap
    int Width = 0;
    int Height = 0;
    nlohmann::ordered_json Fields;  ///< everything else the kind's painter reads
    std::string Source;     ///< the manifest file it came from, for messages
};

struct Manifest {
    std::vector<ArtEntry> Entries;
    std::map<std::string, CharacterLook> Characters;

    /// The look of character `id`; throws ManifestError when no file gives one.
    const CharacterLook& Look(const std::string& id) const;
};

/// The kinds the tool can draw.
const std::vector<std::string>& KnownKinds();
/// The size a picture of `kind` gets when its entry gives none.
std::pair<int, int> DefaultSize(const std::string& kind);
/// The kind a bare resource path is drawn as, from its first folder ("Avatar/..." is an avatar).
std::string KindForPath(const std::string& path);

/// The manifest files (".json") in `folder`, sorted by name.
std::vector<std::filesystem::path> ManifestFilesIn(const std::filesystem::path& folder);
/// Reads and checks every manifest file in `files`, in order.
Manifest LoadManifest(const std::vector<std::filesystem::path>& files);

/// The character a pose or close-up shows: its "Character" field, else the folder after "Character/".
std::string CharacterOf(const ArtEntry& entry);

/// Every resource path the manifest makes, companions included ("…_Blend" beside a background).
std::vector<std::string> ProducedPaths(const ArtEntry& entry);

}  // namespace ArtTool
