#include "platform/Render/MeshRenderer.h"

#include "platform/Core/GameObject.h"
#include "platform/Render/Mesh.h"
#include "platform/Render/MeshFilter.h"

namespace Platform {

void MeshRenderer::Awake()
{
    m_Filter = GetGameObject().GetComponent<MeshFilter>();
}

const Mesh* MeshRenderer::GetMesh() const
{
    // The filter may be added after the renderer.
    if (!m_Filter)
        m_Filter = GetGameObject().GetComponent<MeshFilter>();
    return m_Filter ? m_Filter->SharedMesh().get() : nullptr;
}

}  // namespace Platform
