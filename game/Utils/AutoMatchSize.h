#pragma once
// Makes the canvas scaler on its object match by `max` on screens wider than 16:9 and by `min`
// otherwise, when it wakes and every frame.

#include "platform/Core/Component.h"
#include "platform/Core/Object.h"

namespace Platform {
class CanvasScaler;
}

namespace Oskelt {

class AutoMatchSize : public Platform::Component {
public:
    /// Match value on screens wider than 16:9.
    float max = 0;
    /// Match value on other screens.
    float min = 0;

protected:
    void Awake() override;
    void Update() override;

private:
    void Match();

    Platform::Ref<Platform::CanvasScaler> _scaler;
};

}  // namespace Oskelt
