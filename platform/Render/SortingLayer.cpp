/*
 * Answers its lookups by scanning one constant table, so a layer's name, identifier and drawing
 * order are kept together in a single place.
 */
#include "platform/Render/SortingLayer.h"

namespace Platform {

const std::vector<SortingLayerInfo>& SortingLayer::Layers()
{
    static const std::vector<SortingLayerInfo> layers{
        {"BackGround", 1820958427, 0},
        {"Default", 0, 1},
        {"Top", 1327574307, 2},
    };
    return layers;
}

int SortingLayer::NameToID(std::string_view name)
{
    for (const auto& layer : Layers())
        if (layer.Name == name)
            return layer.Id;
    return 0;
}

std::string_view SortingLayer::IDToName(int id)
{
    for (const auto& layer : Layers())
        if (layer.Id == id)
            return layer.Name;
    return {};
}

int SortingLayer::GetLayerValueFromID(int id)
{
    for (const auto& layer : Layers())
        if (layer.Id == id)
            return layer.Value;
    // Goes one call deeper at most, because the table holds identifier 0; without that row it
    // would never return. Identifier 5, for example, gives 1.
    return GetLayerValueFromID(0);
}

bool SortingLayer::IsValid(int id)
{
    for (const auto& layer : Layers())
        if (layer.Id == id)
            return true;
    return false;
}

}  // namespace Platform
