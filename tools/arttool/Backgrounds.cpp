#include "tools/arttool/Painters.h"

#include "tools/arttool/Places.h"

#include <functional>
#include <map>
#include <stdexcept>

namespace ArtTool {
namespace {

unsigned SeedOf(const std::string& path)
{
    // FNV-1a: the same picture comes out the same in every build.
    unsigned hash = 2166136261u;
    for (unsigned char c : path)
        hash = (hash ^ c) * 16777619u;
    return hash;
}

TimeOfDay LightOf(const ArtEntry& entry)
{
    try {
        return TimeOfDay::Named(entry.Fields.value("Time", std::string("day")));
    } catch (const std::invalid_argument& error) {
        throw ManifestError(entry.Source + ": " + entry.Path + ": " + error.what());
    }
}

}  // namespace

const PlacePainter& FindPlace(const std::string& name)
{
    static const std::map<std::string, PlacePainter> places = {
        {"classroom", PaintClassroom},   {"corridor", PaintCorridor},     {"canteen", PaintCanteen},
        {"stairwell", PaintStairwell},   {"noodle_shop", PaintNoodleShop}, {"bedroom", PaintBedroom},
        {"living_room", PaintLivingRoom}, {"cinema", PaintCinema},        {"mall", PaintMall},
        {"office", PaintOffice},         {"sky", PaintSky},               {"school_gate", PaintSchoolGate},
        {"street", PaintStreet},         {"bus_stop", PaintBusStop},      {"city_wall", PaintCityWall},
        {"observatory", PaintObservatory},
    };
    auto found = places.find(name);
    if (found == places.end())
        throw std::invalid_argument("unknown place \"" + name + "\"");
    return found->second;
}

Canvas PaintBackground(const ArtEntry& entry, TextPainter& text)
{
    Canvas canvas(entry.Width, entry.Height);
    const TimeOfDay light = LightOf(entry);
    // An opaque ground first: the seams between a place's shapes never let the stage show through.
    canvas.Fill(Mix(light.SkyTop, light.SkyBottom, 0.5f));
    SceneKit kit(canvas, text, light, SeedOf(entry.Path));
    const std::string place = entry.Fields.value("Place", std::string());
    try {
        FindPlace(place)(kit, entry.Fields.value("Variant", 0), entry.Fields.value("Board", std::string()));
    } catch (const std::invalid_argument& error) {
        throw ManifestError(entry.Source + ": " + entry.Path + ": " + error.what());
    }
    canvas.Vignette(light.IsNight() ? 0.45f : 0.25f);
    const std::string caption = entry.Fields.value("Caption", std::string());
    // The stage draws a background at twice the screen's size, so the usual shot sees about its
    // central half: the caption stands in that half's top-left corner, clear of the usual pans.
    if (!caption.empty())
        kit.Caption(entry.Fields.value("ShowTime", true) ? caption + " · " + light.Label : caption,
                    {.X = 0.3f, .Y = 0.29f, .Size = 0.018f});
    return canvas;
}

Canvas PaintBlend(const ArtEntry& entry)
{
    const TimeOfDay light = LightOf(entry);
    // A smooth light wash: an eighth of the picture is plenty for the small multiply pass.
    Canvas canvas(std::max(8, entry.Width / 8), std::max(8, entry.Height / 8));
    canvas.Fill(Paint::Linear({0, 0}, {0, static_cast<float>(canvas.Height())}, light.CharacterTop, light.CharacterBottom));
    return canvas;
}

}  // namespace ArtTool
