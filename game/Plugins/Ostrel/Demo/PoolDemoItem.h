#pragma once
// Demo of a pooled item that sleeps by switching its renderer off, so its object stays active.

#include "game/Plugins/Ostrel/ICustomOstrelOperation.h"
#include "platform/Core/Component.h"

namespace Oskelt {

class PoolDemoItem : public Platform::Component, public ICustomOstrelOperation {
public:
    /// The renderer switched on and off (any component; a sprite renderer in the demo scene).
    Platform::Component* SpriteRenderer = nullptr;
    /// The transform the demo places.
    Platform::Transform* TransformCache = nullptr;

    /// Enables the renderer.
    void OnWakeup() override;
    /// Disables the renderer.
    void OnSleep() override;
};

}  // namespace Oskelt
