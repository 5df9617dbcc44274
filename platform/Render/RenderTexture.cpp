/*
 * Builds drawing targets on top of Texture, which manages the storage, and passes temporaries on
 * to the shared pool. Two targets are kept apart: g_Active only names the one for read-backs,
 * while BindTarget changes where the device draws; setting one leaves the other alone.
 */
#include "platform/Render/RenderTexture.h"

#include <stdexcept>

#include "platform/Render/IRenderDevice.h"
#include "platform/Render/RenderTexturePool.h"

namespace Platform {
namespace {

RenderTexture* g_Active = nullptr;

TextureDesc TargetDesc(int width, int height, TextureFormat format)
{
    if (format == TextureFormat::R8)
        throw std::invalid_argument("A render texture holds RGBA32 or RGB24 pixels");
    // The last two values mean no mipmaps and usable as a render target.
    return TextureDesc{width, height, format, false, true};
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, TextureFormat format) : Texture(TargetDesc(width, height, format))
{
}

RenderTexture::~RenderTexture()
{
    // g_Active does not own the texture, so without this Active() would return a dangling pointer.
    if (g_Active == this)
        g_Active = nullptr;
}

bool RenderTexture::Create()
{
    // Called for its side effect: asking for the handle makes the storage.
    NativeHandle();
    return IsCreated();
}

void RenderTexture::Release()
{
    FreeStorage();
}

void RenderTexture::SetWidth(int width)
{
    if (width != Width())
        Redescribe(TargetDesc(width, Height(), Format()));
}

void RenderTexture::SetHeight(int height)
{
    if (height != Height())
        Redescribe(TargetDesc(Width(), height, Format()));
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, TextureFormat format)
{
    return RenderTexturePool::Shared().Get(width, height, format);
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture)
{
    RenderTexturePool::Shared().Release(texture);
}

RenderTexture* RenderTexture::Active()
{
    return g_Active;
}

void RenderTexture::SetActive(RenderTexture* texture)
{
    g_Active = texture;
}

void RenderTexture::BindTarget(RenderTexture* target)
{
    IRenderDevice& device = IRenderDevice::Current();
    if (target) {
        // Counted at each bind, even if nothing is drawn afterwards.
        ++target->m_ContentVersion;
        device.SetRenderTarget(target->NativeHandle(), {target->Width(), target->Height()});
    }
    else
        device.SetRenderTarget(0, device.ScreenSize());
}

}  // namespace Platform
