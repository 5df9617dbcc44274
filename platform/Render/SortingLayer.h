#pragma once
// The project's sorting layers, back to front: "BackGround" (identifier 1820958427), "Default"
// (identifier 0) and "Top". Renderers are drawn by sorting layer first, then by their order in
// the layer, then farthest first. A renderer with an identifier not in the table sorts as Default.

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

struct SortingLayerInfo {
    std::string Name;
    int Id;
    int Value;  // drawing order: lower values are drawn first (further back)
};

class SortingLayer {
public:
    /// The identifier of the layer of that name, 0 (Default) for a name the table does not hold.
    static int NameToID(std::string_view name);
    /// The name of the layer with that identifier, empty for an unknown identifier.
    static std::string_view IDToName(int id);
    /// The drawing order of a layer; an unknown identifier gives the Default layer's.
    static int GetLayerValueFromID(int id);
    /// True when the table holds the identifier.
    static bool IsValid(int id);
    /// Every layer, back to front.
    static const std::vector<SortingLayerInfo>& Layers();
};

}  // namespace Platform
