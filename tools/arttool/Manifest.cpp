/*
 * Reads JSON manifests into one Manifest: the characters' looks and an entry for each picture to
 * draw. LoadManifest takes the files in order, turns looks and fully described pictures into
 * records at once, and sets bare paths aside until all files are read. Missing settings follow
 * from the path: its first folder gives the kind, and the kind gives the size. One set of claimed
 * paths spans the whole load, so clashes between files are found too. The checks report a broken
 * rule by throwing ManifestError, which stops the load.
 */
#include "tools/arttool/Manifest.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace ArtTool {
namespace {

using Json = nlohmann::ordered_json;

// Reads the whole file before parsing. Parse errors are rethrown with the file's name in front, as
// the parser sees only text and cannot tell where it came from.
Json ReadJson(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw ManifestError(file.string() + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    try {
        return Json::parse(text.str());
    } catch (const Json::exception& error) {
        throw ManifestError(file.string() + ": " + error.what());
    }
}

// An absent field yields the fallback. One that is present must be a string ParseColour accepts; a
// failure in either step is rethrown with the place and field name added.
Colour ColourField(const Json& object, const char* name, const Colour& fallback, const std::string& where)
{
    if (!object.contains(name))
        return fallback;
    try {
        return ParseColour(object.at(name).get<std::string>());
    } catch (const std::exception& error) {
        throw ManifestError(where + ": " + name + ": " + error.what());
    }
}

CharacterLook ReadLook(const std::string& id, const Json& object, const std::string& where)
{
    if (!object.is_object())
        throw ManifestError(where + ": the look of " + id + " is not an object");
    // Starts from CharacterLook's own defaults, and the reads below pass the current value as
    // fallback, so a look need only give what differs. The display name falls back to the id.
    CharacterLook look;
    look.Id = id;
    look.DisplayName = object.value("DisplayName", id);
    look.Theme = ColourField(object, "Theme", look.Theme, where);
    look.Hair = ColourField(object, "Hair", look.Hair, where);
    look.Eyes = ColourField(object, "Eyes", look.Eyes, where);
    look.Skin = ColourField(object, "Skin", look.Skin, where);
    look.Outfit = ColourField(object, "Outfit", look.Outfit, where);
    look.HairStyle = object.value("HairStyle", look.HairStyle);
    look.Build = object.value("Build", look.Build);
    look.Shadow = object.value("Shadow", false);
    return look;
}

// The path is read first, because the later messages and the guess of the kind both need it.
ArtEntry ReadEntry(const Json& object, const std::string& source)
{
    if (!object.is_object() || !object.contains("Path") || !object.at("Path").is_string())
        throw ManifestError(source + ": a picture without a \"Path\"");
    ArtEntry entry;
    entry.Path = object.at("Path").get<std::string>();
    const std::string where = source + ": " + entry.Path;
    entry.Kind = object.contains("Kind") ? object.at("Kind").get<std::string>() : KindForPath(entry.Path);
    // Begin and end come from separate calls, which works because KnownKinds returns the same
    // static list each time.
    if (std::find(KnownKinds().begin(), KnownKinds().end(), entry.Kind) == KnownKinds().end())
        throw ManifestError(where + ": unknown kind \"" + entry.Kind + "\"");
    // The kind's size goes in first, and "Size" then replaces both sides together.
    std::tie(entry.Width, entry.Height) = DefaultSize(entry.Kind);
    if (object.contains("Size")) {
        const Json& size = object.at("Size");
        if (!size.is_array() || size.size() != 2 || !size[0].is_number_integer() || !size[1].is_number_integer())
            throw ManifestError(where + ": \"Size\" must be [width, height]");
        entry.Width = size[0].get<int>();
        entry.Height = size[1].get<int>();
    }
    // Both limits are allowed: 8 and 4096 pass, 7 and 4097 fail.
    if (entry.Width < 8 || entry.Height < 8 || entry.Width > 4096 || entry.Height > 4096)
        throw ManifestError(where + ": size " + std::to_string(entry.Width) + "x" + std::to_string(entry.Height) +
                            " is outside 8..4096");
    // Keeps the whole object, so that settings such as "Blend" and "Character" can be looked up
    // later.
    entry.Fields = object;
    entry.Source = source;
    return entry;
}

// The tool joins these paths to its output folder, so a path must not lead out of it or name the
// same place in two ways.
void CheckPath(const std::string& path, const std::string& where)
{
    // The empty test must come first, as front() and back() need a character. Slashes put round
    // the path make the last two tests match whole segments: "a/.." becomes "/a/../" and is
    // refused, while "a/..b" passes.
    const bool unsafe = path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
                        path.find("//") != std::string::npos || path.back() == '/' ||
                        ("/" + path + "/").find("/../") != std::string::npos ||
                        ("/" + path + "/").find("/./") != std::string::npos;
    if (unsafe)
        throw ManifestError(where + ": \"" + path + "\" is not a relative resource path");
}

}  // namespace

// The reference points into Characters, so it holds only as long as that entry does.
const CharacterLook& Manifest::Look(const std::string& id) const
{
    auto found = Characters.find(id);
    if (found == Characters.end())
        throw ManifestError("no look is given for the character \"" + id + "\"");
    return found->second;
}

// ReadEntry refuses a kind missing from this list. A new kind must be added here and, unless 512 ×
// 512 suits it, in DefaultSize.
const std::vector<std::string>& KnownKinds()
{
    static const std::vector<std::string> kinds = {"background", "image",   "cg",       "pose",     "avatar", "quiz",
                                                   "ui_icon",    "ui_panel", "ui_shape", "splash", "rulemap"};
    return kinds;
}

std::pair<int, int> DefaultSize(const std::string& kind)
{
    // Stage pictures at 3840 × 2160 (38.4 × 21.6 units at 100 per unit): at the episodes' scale 0.5
    // they are 19.2 × 10.8 units and fill the standard camera's view of the stage.
    if (kind == "background" || kind == "cg")
        return {3840, 2160};
    if (kind == "splash")
        return {2400, 1350};
    if (kind == "pose")
        return {1200, 2400};
    if (kind == "image")
        return {1800, 2400};
    if (kind == "avatar")
        return {256, 256};
    if (kind == "quiz")
        return {1400, 800};
    if (kind == "ui_icon" || kind == "ui_shape")
        return {128, 128};
    if (kind == "ui_panel")
        return {256, 256};
    if (kind == "rulemap")
        return {512, 288};
    return {512, 512};
}

// Compares the first folder exactly, case included. Kinds such as "cg", "splash" and "ui_icon" are
// never guessed, so an entry has to name them.
std::string KindForPath(const std::string& path)
{
    const std::string folder = path.substr(0, path.find('/'));
    if (folder == "BackGround")
        return "background";
    if (folder == "Character")
        return "pose";
    if (folder == "Avatar")
        return "avatar";
    if (folder == "Exercise")
        return "quiz";
    if (folder == "RuleMap")
        return "rulemap";
    if (folder == "UI")
        return "ui_panel";
    return "image";
}

std::vector<std::filesystem::path> ManifestFilesIn(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    for (const auto& item : std::filesystem::directory_iterator(folder))
        if (item.path().extension() == ".json")
            files.push_back(item.path());
    // Directory iteration has no specified order; sorting gives the same load order, and so the
    // same order of entries, each time.
    std::sort(files.begin(), files.end());
    return files;
}

Manifest LoadManifest(const std::vector<std::filesystem::path>& files)
{
    Manifest manifest;
    // Holds produced paths, not just the entries' own: a background "BackGround/Hall" also claims
    // "BackGround/Hall_Blend" unless its "Blend" is false.
    std::set<std::string> seen;
    std::vector<std::pair<std::string, std::string>> barePaths;  // (path, file)
    for (const std::filesystem::path& file : files) {
        const Json root = ReadJson(file);
        const std::string source = file.filename().string();
        if (!root.is_object())
            throw ManifestError(source + ": the manifest is not a JSON object");
        if (root.contains("Characters")) {
            for (const auto& [id, look] : root.at("Characters").items()) {
                if (manifest.Characters.contains(id))
                    throw ManifestError(source + ": the look of \"" + id + "\" is given twice");
                manifest.Characters.emplace(id, ReadLook(id, look, source));
            }
        }
        if (root.contains("Pictures"))
            for (const Json& object : root.at("Pictures")) {
                ArtEntry entry = ReadEntry(object, source);
                CheckPath(entry.Path, source);
                for (const std::string& produced : ProducedPaths(entry))
                    if (!seen.insert(produced).second)
                        throw ManifestError(source + ": \"" + produced + "\" is described twice");
                manifest.Entries.push_back(std::move(entry));
            }
        if (root.contains("paths"))
            for (const Json& path : root.at("paths")) {
                if (!path.is_string())
                    throw ManifestError(source + ": \"paths\" must hold strings");
                barePaths.emplace_back(path.get<std::string>(), source);
            }
    }
    // A bare path only asks for a picture: one described in full anywhere satisfies it.
    for (const auto& [path, source] : barePaths) {
        CheckPath(path, source);
        // Already described, or asked for before, so there is nothing to add. Unlike full
        // descriptions, repeated bare paths are no error.
        if (!seen.insert(path).second)
            continue;
        manifest.Entries.push_back(ReadEntry(Json{{"Path", path}}, source));
    }
    // Waits until all files are read, since a pose may be listed before the file that holds its
    // look.
    for (const ArtEntry& entry : manifest.Entries) {
        if (entry.Kind != "pose" && entry.Kind != "cg")
            continue;
        const std::string id = CharacterOf(entry);
        if (!manifest.Characters.contains(id))
            throw ManifestError(entry.Source + ": " + entry.Path + ": no look is given for the character \"" + id + "\"");
    }
    return manifest;
}

// An explicit "Character" field wins over the path. Otherwise the segment after the prefix is
// taken: in "Character/Mio/Smile" the next slash is at 13, so 13 - 10 = 3 characters give "Mio".
// Other paths give an empty id.
std::string CharacterOf(const ArtEntry& entry)
{
    if (entry.Fields.contains("Character"))
        return entry.Fields.at("Character").get<std::string>();
    const std::string prefix = "Character/";
    if (entry.Path.starts_with(prefix)) {
        const size_t end = entry.Path.find('/', prefix.size());
        return entry.Path.substr(prefix.size(), end == std::string::npos ? std::string::npos : end - prefix.size());
    }
    return {};
}

// A background without "Blend" counts as having it. The duplicate check and the tool's stamp both
// use this list, so it must agree with what is painted for the entry.
std::vector<std::string> ProducedPaths(const ArtEntry& entry)
{
    std::vector<std::string> paths = {entry.Path};
    if (entry.Kind == "background" && entry.Fields.value("Blend", true))
        paths.push_back(entry.Path + "_Blend");
    return paths;
}

}  // namespace ArtTool
