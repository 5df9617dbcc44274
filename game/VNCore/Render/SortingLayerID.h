#pragma once
// The sorting layers the stage uses. Backgrounds are drawn behind the pictures and characters
// of their scene: BackGround < Default < Top.

#include "platform/Render/SortingLayer.h"

namespace Oskelt {

class SortingLayerID {
public:
    /// The sorting layer named "BackGround".
    static inline const int BackGround = Platform::SortingLayer::NameToID("BackGround");
    /// The default sorting layer.
    static constexpr int Default = 0;
    /// The sorting layer named "Top".
    static inline const int Top = Platform::SortingLayer::NameToID("Top");
};

}  // namespace Oskelt
