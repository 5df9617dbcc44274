/*
 * Runs one screen output: its two textures, the material that mixes them and the split-screen
 * animation. Init makes textures and material and has to come before a split, because Narrow uses
 * the textures unchecked. A camera switch is bracketed by BeginCrossFade and EndCrossFade, with
 * SetCrossFadeProgress in between. Both split methods first ask CanSplit, then change the output's
 * width while a mask covers it and use tweens for the visible part.
 */
#include "game/VNCore/SceneSystem/OutputController.h"

#include "game/VNCore/Render/ShaderKeywords.h"
#include "game/VNCore/Render/StageMaterials.h"
#include "game/VNCore/SceneSystem/VNCameraController.h"
#include "game/VNCore/SceneSystem/VNSceneController.h"
#include "game/VNCore/VNCore.h"
#include "platform/Core/GameObject.h"
#include "platform/Render/Camera.h"
#include "platform/Render/Material.h"
#include "platform/Render/RenderTexture.h"
#include "platform/Tween/EaseType.h"
#include "platform/Tween/Tweens.h"
#include "platform/UI/RawImage.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/UiTweens.h"

namespace Oskelt {
namespace {

// The component's transform as a RectTransform; null for a null component or one with a plain
// transform, so that callers can skip that part of the animation.
Platform::RectTransform* Rect(Platform::Component* component)
{
    return component != nullptr ? dynamic_cast<Platform::RectTransform*>(&component->GetTransform()) : nullptr;
}

}  // namespace

void OutputController::Init()
{
    OutputRT = std::make_shared<Platform::RenderTexture>(c_Width, c_Height);
    CrossFadeRT = std::make_shared<Platform::RenderTexture>(c_Width, c_Height);
    // The cross-fade texture is mixed in only while a camera switch runs (BeginCrossFade), so an
    // output that never switches never makes its storage.
    m_Material = StageMaterials::NewOutput();
    m_Material->SetFloat(ShaderKeywords::CrossFadeProgressShaderID, 0);
    if (OutputImage != nullptr) {
        OutputImage->SetTexture(OutputRT);
        OutputImage->SetNativeSize();
        OutputImage->SetMaterial(m_Material);
    }
    if (IsSundrel)
        GetTransform().SetLocalScale(glm::vec3(0.9f));
}

// Does nothing before Init has made the material.
void OutputController::SetCrossFadeProgress(float progress)
{
    if (m_Material)
        m_Material->SetFloat(ShaderKeywords::CrossFadeProgressShaderID, progress);
}

void OutputController::BeginCrossFade()
{
    if (m_Material)
        m_Material->SetTexture(ShaderKeywords::CrossFadeTextureShaderID, CrossFadeRT);
}

// The mix goes back to OutputRT and the material lets go of the texture before its storage is
// released. The CrossFadeRT object itself stays, ready for the next switch.
void OutputController::EndCrossFade()
{
    SetCrossFadeProgress(0);
    if (m_Material)
        m_Material->SetTexture(ShaderKeywords::CrossFadeTextureShaderID, nullptr);
    if (CrossFadeRT)
        CrossFadeRT->Release();
}

// Needs the whole chain of scene, scene camera and render camera. Asked before anything is
// changed, so a refused split leaves the output as it was and starts no tween.
bool OutputController::CanSplit() const
{
    const VNSceneController* scene = SceneRef.Get();
    if (scene != nullptr && scene->CurrentCamera && scene->CurrentCamera->CurrentCamera != nullptr)
        return true;
    VNCore::LogWarning("分屏需要已指定场景与镜头的输出，跳过 " + GetGameObject().Name());
    return false;
}

// Takes the output from 2400 to 800 wide at an unchanged height of 1350. Both textures must exist.
// The image takes its new size and the camera its aspect only after the resize, since both follow
// from the texture's width.
void OutputController::Narrow()
{
    // The textures are made again at the narrower size; the cameras keep pointing at them.
    for (const auto& texture : {OutputRT, CrossFadeRT}) {
        texture->Release();
        texture->SetWidth(c_SplitWidth);
        texture->Create();
    }
    if (OutputImage != nullptr)
        OutputImage->SetNativeSize();
    if (VNSceneController* scene = SceneRef.Get())
        if (VNCameraController* camera = scene->CurrentCamera.Get())
            if (camera->CurrentCamera != nullptr)
                camera->CurrentCamera->ResetAspect();
}

// Runs in two steps of a second each: the masks close to y 0, then the narrowed output slides
// left. Outputs 800 wide at x -500 and 500 span -900 to -100 and 100 to 900, which leaves a gap of
// 200 between them.
void OutputController::StartSplitScreenLeft(int completeToken)
{
    if (!CanSplit())
        return;
    Platform::RectTransform* left = Rect(LeftMask);
    Platform::RectTransform* right = Rect(RightMask);
    if (left != nullptr)
        Platform::UiTweens::AnchorPosY(*left, 0, 1).SetEase(Platform::EaseType::OutQuint).SetTarget(*this);
    // Runs when the covers have closed, so the change of width is not seen. The masks then go off
    // together and the slide starts under the same id as the right mask's tween.
    auto finish = [this, completeToken] {
        Narrow();
        for (Platform::RawImage* mask : {LeftMask, RightMask})
            if (mask != nullptr)
                mask->GetGameObject().SetActive(false);
        if (Platform::RectTransform* rect = Rect(this))
            Platform::UiTweens::AnchorPosX(*rect, -c_SplitOffset, 1).SetId(completeToken).SetTarget(*this);
    };
    // The two masks take equally long, so the end of the right one stands for both. Without a
    // right mask there is nothing to wait for and the second step starts at once.
    if (right != nullptr)
        Platform::UiTweens::AnchorPosY(*right, 0, 1)
            .SetEase(Platform::EaseType::OutQuint)
            .SetId(completeToken)
            .SetTarget(*this)
            .OnComplete(finish);
    else
        finish();
}

// Everything up to the hold happens within this call: the middle mask is put over the output
// before it is narrowed and moved to x 500. The hold lasts as long as the left half's masks take
// to close.
void OutputController::StartSplitScreenRight(int completeToken)
{
    if (!CanSplit())
        return;
    for (Platform::RawImage* mask : {LeftMask, RightMask})
        if (mask != nullptr)
            mask->GetGameObject().SetActive(false);
    Platform::RectTransform* middle = Rect(MiddleMask);
    if (middle != nullptr) {
        MiddleMask->GetGameObject().SetActive(true);
        middle->SetAnchoredPosition({0, 0});
    }
    Narrow();
    if (Platform::RectTransform* rect = Rect(this))
        rect->SetAnchoredPosition({c_SplitOffset, rect->AnchoredPosition().y});
    Platform::Tweens::Hold(1)
        .SetId(completeToken)
        .SetTarget(*this)
        .OnComplete([this, completeToken] {
            // The mask is as high as the output, so moving it down by 1350 uncovers the picture
            // entirely. It stays active there, and the next split puts it back at 0.
            if (Platform::RectTransform* mask = Rect(MiddleMask))
                Platform::UiTweens::AnchorPosY(*mask, -static_cast<float>(c_Height), 1)
                    .SetEase(Platform::EaseType::OutQuint)
                    .SetId(completeToken)
                    .SetTarget(*this);
        });
}

// May be called again: emptied pointers are skipped. This happens when OutputManager destroys an
// output, which releases the textures first, and OnDestroy then comes here once more.
void OutputController::ReleaseTextures()
{
    for (auto* texture : {&OutputRT, &CrossFadeRT})
        if (*texture) {
            (*texture)->Release();
            texture->reset();
        }
    if (OutputImage != nullptr)
        OutputImage->SetTexture(nullptr);
    if (m_Material)
        m_Material->SetTexture(ShaderKeywords::CrossFadeTextureShaderID, nullptr);
}

void OutputController::OnDestroy()
{
    ReleaseTextures();
}

}  // namespace Oskelt
