#pragma once
// A screen output: a raw image on the user interface that shows the texture a stage scene's
// current camera renders into. It owns that texture and the cross-fade texture a new camera
// renders into during a camera switch (each 2400 × 1350; storage is made on first use, and the
// cross-fade texture's is freed again when a switch ends), a material of its own that mixes the
// two, and the two halves of the split-screen transition.

#include <memory>

#include "platform/Core/Component.h"
#include "platform/Core/Object.h"

namespace Platform {
class Material;
class RawImage;
class RenderTexture;
class Transform;
}  // namespace Platform

namespace Oskelt {

class VNSceneController;

class OutputController : public Platform::Component {
public:
    static constexpr int c_Width = 2400;
    static constexpr int c_Height = 1350;
    /// Width of each output after the split screen.
    static constexpr int c_SplitWidth = 800;
    /// Where the split screen leaves the two outputs.
    static constexpr float c_SplitOffset = 500;

    /// The on-screen image; its colour's alpha is the output's opacity (set by the template).
    Platform::RawImage* OutputImage = nullptr;
    /// Covers of the split-screen transition (set by the template).
    Platform::RawImage* LeftMask = nullptr;
    Platform::RawImage* RightMask = nullptr;
    Platform::RawImage* MiddleMask = nullptr;
    /// What the scene's current camera renders into.
    std::shared_ptr<Platform::RenderTexture> OutputRT;
    /// What a new camera renders into during a camera switch.
    std::shared_ptr<Platform::RenderTexture> CrossFadeRT;
    /// The scene shown in this output; none until assigned.
    Platform::Ref<VNSceneController> SceneRef;
    /// Stacking number: a higher layer is drawn in front.
    int Layer = 0;
    /// The output belongs to the full-screen overlay (shown at 0.9 scale).
    bool IsSundrel = false;

    /// The output's transform.
    Platform::Transform& TransformCache() const { return GetTransform(); }
    /// The material of the output image (this output's alone).
    const std::shared_ptr<Platform::Material>& Material() const { return m_Material; }

    /// Makes the two textures and the output's own material and shows OutputRT at its native size.
    void Init();
    /// The half that ends on the left: covered by its two masks, narrowed, slid to x -500 (tween id).
    void StartSplitScreenLeft(int completeToken);
    /// The half that ends on the right: narrowed at x 500 behind its middle mask, which slides
    /// away after a second (tween id).
    void StartSplitScreenRight(int completeToken);
    /// Sets the cross-fade share of CrossFadeRT (0: OutputRT only).
    void SetCrossFadeProgress(float progress);
    /// Starts mixing CrossFadeRT in (a camera switch begins).
    void BeginCrossFade();
    /// Ends the mix and frees CrossFadeRT's storage until the next switch.
    void EndCrossFade();
    /// Releases both textures.
    void ReleaseTextures();

protected:
    void OnDestroy() override;

private:
    void Narrow();
    bool CanSplit() const;

    std::shared_ptr<Platform::Material> m_Material;
};

}  // namespace Oskelt
