#pragma once
// The full-screen overlay: a scene object over the normal stage with its own outputs and its own
// dialog box, switched on and off by the overlay commands.

#include "game/Utils/ComponentSingleton.h"
#include "game/VNCore/Architecture/__Abstractions__/ISundrelManager.h"
#include "platform/Core/Object.h"

namespace Platform {
class GameObject;
}

namespace Oskelt {

class SundrelManager : public ComponentSingleton<SundrelManager>, public ISundrelManager {
public:
    /// Sets the overlay's root (scene data).
    void SetObject(Platform::GameObject* object) { m_Object = object; }
    /// Activates the overlay's root.
    void Show() override;
    /// Deactivates the overlay's root.
    void Hide() override;

private:
    Platform::Ref<Platform::GameObject> m_Object;
};

}  // namespace Oskelt
