#pragma once
// The materials of the stage's object templates, one shared material each: quads and sprites
// carry their own values in property blocks.

#include <memory>

namespace Platform {
class Material;
}

namespace Oskelt {

class StageMaterials {
public:
    /// The background quad material ("Oskelt/BackGround"): pass 0 draws the background with its
    /// rule-map cross-fade, pass 1 (drawn only by the scene's multiply pass) its multiply colour.
    static const std::shared_ptr<Platform::Material>& BackGround();
    /// The character quad material ("Oskelt/Character"): the blurred figure tinted by the vertex
    /// colour and, by the global _ProjBlendFactor, by the camera's multiply texture.
    static const std::shared_ptr<Platform::Material>& Character();
    /// The material of pictures and layer sprites ("Oskelt/Picture"): the sprite cross-fading to
    /// _CrossFadeTex by _CrossFadeProgress.
    static const std::shared_ptr<Platform::Material>& Picture();
    /// A new material of "Oskelt/Output" for one screen output: its cross-fade texture and
    /// progress must affect that output alone, so every output gets its own.
    static std::shared_ptr<Platform::Material> NewOutput();
};

}  // namespace Oskelt
