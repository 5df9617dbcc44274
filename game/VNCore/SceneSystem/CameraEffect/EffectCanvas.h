#pragma once
// The plane in front of a stage camera on which its effects are drawn, in canvas units: the
// canvas is c_CanvasHeight units high and as wide as the camera's aspect asks, centred on the
// view. The camera draws it over what it rendered, into its own target only, so a second camera
// of the scene never sees another camera's bars.

#include <memory>
#include <vector>

#include "platform/Core/Component.h"

namespace Platform {
class CommandBuffer;
class RenderTexture;
}  // namespace Platform

namespace Oskelt {

class CameraEffectController;

class EffectCanvas : public Platform::Component {
public:
    /// Height of the canvas in its own units, whatever the target's size.
    static constexpr float c_CanvasHeight = 1080;

    /// Distance of the plane from the camera (world units).
    float PlaneDistance = 1;
    /// The effects drawn on the canvas, in list order within one sorting layer.
    std::vector<CameraEffectController*> Effects;

    /// Records the drawing of every effect into `target` for a view of `aspect` (width over height).
    void Record(Platform::CommandBuffer& commands, const std::shared_ptr<Platform::RenderTexture>& target,
                float aspect) const;
};

}  // namespace Oskelt
