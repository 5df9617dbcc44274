#pragma once
// Marks a grouping transform inside a scene template. The scene does not register it, and no
// command reaches it: objects placed under it are re-parented directly under the scene.

#include <string>

#include "platform/Core/Component.h"

namespace Oskelt {

class VNTransformController : public Platform::Component {
public:
    /// The marker's key (its object name unless the template sets one).
    std::string VNTransformKey;
};

}  // namespace Oskelt
