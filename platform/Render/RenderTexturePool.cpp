/*
 * Keeps temporary textures in one list, where an entry's InUse flag and the frame of its last Get
 * or Release decide its fate. Get searches the list before making a texture, Release only marks
 * the entry free, and EndFrame or Trim drops free entries.
 */
#include "platform/Render/RenderTexturePool.h"

#include "platform/Core/Log.h"

namespace Platform {

RenderTexturePool& RenderTexturePool::Shared()
{
    static RenderTexturePool pool;
    return pool;
}

std::shared_ptr<RenderTexture> RenderTexturePool::Get(int width, int height, TextureFormat format)
{
    for (auto& entry : m_Entries) {
        const RenderTexture& texture = *entry.Texture;
        // The texture's present size is compared, so one resized by its user is found under the
        // new size. Its old pixels are not cleared here.
        if (!entry.InUse && texture.Width() == width && texture.Height() == height && texture.Format() == format) {
            entry.InUse = true;
            entry.LastUsedFrame = m_Frame;
            // A reused texture starts with the settings of a new one.
            entry.Texture->SetFilterMode(FilterMode::Bilinear);
            entry.Texture->SetWrapMode(WrapMode::Clamp);
            return entry.Texture;
        }
    }
    auto texture = std::make_shared<RenderTexture>(width, height, format);
    texture->m_Temporary = true;
    texture->Name = "Temporary";
    m_Entries.push_back({texture, true, m_Frame});
    return texture;
}

void RenderTexturePool::Release(const std::shared_ptr<RenderTexture>& texture)
{
    if (!texture)
        return;
    for (auto& entry : m_Entries)
        if (entry.Texture == texture) {
            // Giving back a texture that is already free still renews its frame, which keeps it
            // longer.
            entry.InUse = false;
            entry.LastUsedFrame = m_Frame;
            return;
        }
    Log::Warning("A render texture that is not temporary was given back to the temporary pool");
}

void RenderTexturePool::EndFrame()
{
    // The sweep must precede the increment: a texture given back in frame 5 survives that frame's
    // end (5 < 5 is false) and goes at the end of frame 6 if unused.
    std::erase_if(m_Entries, [this](const Entry& entry) { return !entry.InUse && entry.LastUsedFrame < m_Frame; });
    ++m_Frame;
}

void RenderTexturePool::Trim()
{
    std::erase_if(m_Entries, [](const Entry& entry) { return !entry.InUse; });
}

void RenderTexturePool::Trim(int width, int height, TextureFormat format)
{
    std::erase_if(m_Entries, [&](const Entry& entry) {
        const RenderTexture& texture = *entry.Texture;
        return !entry.InUse && texture.Width() == width && texture.Height() == height && texture.Format() == format;
    });
}

int RenderTexturePool::InUseCount() const
{
    int count = 0;
    for (const auto& entry : m_Entries)
        count += entry.InUse;
    return count;
}

int RenderTexturePool::FreeCount() const
{
    return static_cast<int>(m_Entries.size()) - InUseCount();
}

}  // namespace Platform
