/*
 * Clones a template at most once while the clone lives, and destroys it only if it still owns it.
 */
#include "game/VNCore/Command/__Base__/PreparedStageObject.h"

#include "game/VNCore/VNCore.h"
#include "platform/Core/Prefabs.h"

namespace Oskelt {

Platform::GameObject* PreparedStageObject::Prepare(const std::string& path, Platform::Transform* parent)
{
    if (m_Instance)
        return m_Instance.Get();
    if (!Platform::Prefabs::Has(path)) {
        VNCore::LogError("找不到模板 " + path);
        return nullptr;
    }
    m_Instance = Platform::Prefabs::Instantiate(path, parent);
    return m_Instance.Get();
}

void PreparedStageObject::Dispose()
{
    if (m_HasDispose)
        return;
    // HandOver sets this same flag, so a clone that was handed over is left to its new owner.
    m_HasDispose = true;
    if (Platform::GameObject* object = m_Instance.Get())
        Platform::Object::Destroy(object);
}

}  // namespace Oskelt
