/*
 * Builds the stage's objects in code and registers the builders as prefabs, so that each use of a
 * prefab path makes a new hierarchy with its controller already wired to its parts. Small builders
 * make a camera with its effects, a background, a character, an image and an output; the scene
 * templates combine some of them under a VNSceneController. The eyelid art is computed too and
 * shared by all cameras. Sizes and positions here are the starting state that the controllers'
 * animations count on.
 */
#include "game/VNCore/SceneSystem/StageTemplates.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "game/VNCore/Render/SortingLayerID.h"
#include "game/VNCore/Render/StageMaterials.h"
#include "game/VNCore/SceneSystem/CameraEffect/CameraEffectController.h"
#include "game/VNCore/SceneSystem/CameraEffect/EffectCanvas.h"
#include "game/VNCore/SceneSystem/OutputController.h"
#include "game/VNCore/SceneSystem/VNBackGroundController.h"
#include "game/VNCore/SceneSystem/VNCameraController.h"
#include "game/VNCore/SceneSystem/VNCharacterController.h"
#include "game/VNCore/SceneSystem/VNImageController.h"
#include "game/VNCore/SceneSystem/VNSceneController.h"
#include "game/VNCore/Utils/TextureRenderer.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Prefabs.h"
#include "platform/Core/Transform.h"
#include "platform/Render/Camera.h"
#include "platform/Render/MeshFilter.h"
#include "platform/Render/MeshRenderer.h"
#include "platform/Render/SpriteRenderer.h"
#include "platform/Render/Texture2D.h"
#include "platform/UI/RawImage.h"
#include "platform/UI/RectTransform.h"

namespace Oskelt {
namespace {

// Used by the scene templates and by PicturePaths alike, so the list names the same pictures the
// scenes show.
const char* const c_VadekPicture = "Image/cg_vadek_1/vadek_1_emo_1";
const char* const c_BrennPicture = "Image/cg_brenn_1/brenn_1_emo_1";

// The eyelid art, drawn for the lower lid: opaque up to an arc that dips in the middle, with a
// soft rim, so that the two lids leave a lens-shaped opening between them.
std::shared_ptr<Platform::Texture2D> EyelidTexture()
{
    // Computed on the first call and then kept for the whole run; the eyelids of every camera
    // share this one texture.
    static std::shared_ptr<Platform::Texture2D> texture = [] {
        constexpr int c_Width = 256, c_Height = 128;
        constexpr float c_Dip = 0.2f, c_Rim = 0.04f;
        auto made = std::make_shared<Platform::Texture2D>(c_Width, c_Height);
        std::vector<Platform::Color32> pixels(static_cast<size_t>(c_Width) * c_Height);
        for (int y = 0; y < c_Height; ++y)
            for (int x = 0; x < c_Width; ++x) {
                // Pixel centres: u runs from -1 to 1 across the width, v from 0 to 1 up the
                // height.
                const float u = (x + 0.5f) / c_Width * 2 - 1, v = (y + 0.5f) / c_Height;
                // The arc's height: 1 at the sides (u = -1 or 1) and 0.8 in the middle (u = 0). On
                // a lid 1500 units high the dip is 300 units deep.
                const float edge = 1 - c_Dip * (1 - u * u);
                // Fades over 0.04 below the arc. In the middle column v = 0.76 and lower is
                // opaque, 0.78 is half transparent and 0.8 and higher is clear. The lids therefore
                // meet in the middle of the view only at an offset of 540 + 0.24 * 1500 = 900
                // units.
                const float alpha = std::clamp((edge - v) / c_Rim, 0.0f, 1.0f);
                pixels[static_cast<size_t>(y) * c_Width + x] = {255, 255, 255,
                                                                static_cast<uint8_t>(std::lround(alpha * 255))};
            }
        made->SetPixels32(pixels);
        // With a repeating texture, filtering at the clear top border would mix in the opaque
        // bottom row and draw a line there.
        made->SetWrapMode(Platform::WrapMode::Clamp);
        made->Apply();
        return made;
    }();
    return texture;
}

// Makes an effect as a child of the canvas and gives both its edges the same art and size. Null
// art leaves them plain.
template <class TEffect>
TEffect* AddEffect(Platform::Transform& canvas, const char* name, std::shared_ptr<Platform::Texture> art,
                   glm::vec2 size)
{
    auto* effect = Platform::GameObject::Create(name, &canvas)->AddComponent<TEffect>();
    for (EffectEdge* edge : {&effect->UpEdge, &effect->DownEdge}) {
        edge->Texture = art;
        edge->Size = size;
        // The edges start at the effect's common colour, so the controller's Color and what is
        // drawn agree before the first SetColor.
        edge->Color = effect->Color;
    }
    effect->SortingLayerID = SortingLayerID::Top;
    return effect;
}

// Makes the camera object with the effect canvas below it and the two effects below that, so they
// all live and go with the camera.
Platform::GameObject* BuildCamera(const std::string& name, Platform::Transform* parent)
{
    Platform::GameObject* object = Platform::GameObject::Create(name, parent);
    object->GetTransform().SetLocalPosition({0, 0, StageTemplates::c_CameraZ});
    auto* camera = object->AddComponent<Platform::Camera>();
    camera->SetFieldOfView(StageTemplates::c_FieldOfView);
    camera->SetClearFlags(Platform::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0, 0, 0, 1});
    auto* canvas = Platform::GameObject::Create("EffectCanvas", &object->GetTransform())->AddComponent<EffectCanvas>();
    // The bars are far larger than the view (1920 × 1080 units at 16:9), so that they still reach
    // across it when turned.
    auto* blackEdge = AddEffect<BlackEdgeController>(canvas->GetTransform(), "BlackEdge", nullptr, {6000, 3000});
    auto* eyelid = AddEffect<EyelidController>(canvas->GetTransform(), "Eyelid", EyelidTexture(), {2400, 1500});
    // Both effects are on the same sorting layer, so this order decides: the eyelids are drawn
    // over the bars. The controller gets the same two below, to animate them.
    canvas->Effects = {blackEdge, eyelid};
    auto* controller = object->AddComponent<VNCameraController>();
    controller->CurrentCamera = camera;
    controller->CameraEffects = {blackEdge, eyelid};
    controller->EffectCanvasRef = canvas;
    return object;
}

// The picture's fixed scale sits on a child, which leaves the scale of the root free:
// Scene/Standard sets the root to 0.5, and the two multiply.
Platform::GameObject* BuildBackGround(const std::string& name, Platform::Transform* parent)
{
    Platform::GameObject* object = Platform::GameObject::Create(name, parent);
    Platform::GameObject* picture = Platform::GameObject::Create("Picture", &object->GetTransform());
    picture->GetTransform().SetLocalScale(glm::vec3(StageTemplates::c_BackGroundScale));
    picture->AddComponent<Platform::MeshFilter>();
    picture->AddComponent<Platform::MeshRenderer>()->SetSharedMaterial(StageMaterials::BackGround());
    auto* quad = picture->AddComponent<TextureRenderer>();
    object->AddComponent<VNBackGroundController>()->CurrentRenderer = quad;
    return object;
}

// Three levels: the root carries the controller, Figure the fixed scale and Renderer the mesh. The
// controller gets the Renderer's transform, which lies below the fixed scale, so local moves of it
// are multiplied by c_FigureScale.
Platform::GameObject* BuildCharacter(Platform::Transform* parent)
{
    Platform::GameObject* object = Platform::GameObject::Create("Character", parent);
    Platform::GameObject* figure = Platform::GameObject::Create("Figure", &object->GetTransform());
    figure->GetTransform().SetLocalScale(glm::vec3(StageTemplates::c_FigureScale));
    Platform::GameObject* renderer = Platform::GameObject::Create("Renderer", &figure->GetTransform());
    renderer->AddComponent<Platform::MeshFilter>();
    renderer->AddComponent<Platform::MeshRenderer>()->SetSharedMaterial(StageMaterials::Character());
    auto* quad = renderer->AddComponent<TextureRenderer>();
    auto* controller = object->AddComponent<VNCharacterController>();
    controller->CurrentRenderer = quad;
    controller->RendererTransform = &renderer->GetTransform();
    return object;
}

// Sprite and controller share one object here, so a scale set on the root acts on the picture
// directly.
Platform::GameObject* BuildImage(const std::string& name, Platform::Transform* parent)
{
    Platform::GameObject* object = Platform::GameObject::Create(name, parent);
    auto* sprite = object->AddComponent<Platform::SpriteRenderer>();
    sprite->SetSharedMaterial(StageMaterials::Picture());
    object->AddComponent<VNImageController>()->CurrentRenderer = sprite;
    return object;
}

// Makes a black cover as a child of the output, so it moves and scales with it. It needs a
// RectTransform: OutputController tweens its anchored position and skips a mask without one.
// Clicks pass through it.
Platform::RawImage* AddMask(Platform::Transform& output, const char* name, glm::vec2 size, glm::vec2 position)
{
    Platform::GameObject* object = Platform::GameObject::CreateWith<Platform::RectTransform>(name, &output);
    auto& rect = static_cast<Platform::RectTransform&>(object->GetTransform());
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    auto* image = object->AddComponent<Platform::RawImage>();
    image->SetColor({0, 0, 0, 1});
    image->SetRaycastTarget(false);
    return image;
}

// Anchored at the middle of its parent, so the x of -500 or 500 after a split counts from there.
// Textures and material are not made here but in OutputController::Init.
Platform::GameObject* BuildOutput(Platform::Transform* parent)
{
    const float width = OutputController::c_Width, height = OutputController::c_Height;
    Platform::GameObject* object = Platform::GameObject::CreateWith<Platform::RectTransform>("Output", parent);
    auto& rect = static_cast<Platform::RectTransform&>(object->GetTransform());
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta({width, height});
    auto* image = object->AddComponent<Platform::RawImage>();
    image->SetRaycastTarget(false);
    auto* controller = object->AddComponent<OutputController>();
    controller->OutputImage = image;
    // The left and right masks wait above and below the output and close over its two halves;
    // the middle mask covers a narrowed output and slides down out of it.
    controller->LeftMask = AddMask(object->GetTransform(), "LeftMask", {width / 2, height}, {-width / 4, height});
    // In numbers, both masks are 1200 × 1350: the left one waits at (-600, 1350), the right one at
    // (600, -1350). Bringing y to 0 closes them edge to edge over the 2400 wide output.
    controller->RightMask = AddMask(object->GetTransform(), "RightMask", {width / 2, height}, {width / 4, -height});
    controller->MiddleMask = AddMask(object->GetTransform(), "MiddleMask", {OutputController::c_SplitWidth, height}, {0, 0});
    // Off until StartSplitScreenRight needs it; active, it would hide the middle 800 units of an
    // ordinary output.
    controller->MiddleMask->GetGameObject().SetActive(false);
    return object;
}

Platform::GameObject* BuildScene(const char* name, Platform::Transform* parent)
{
    Platform::GameObject* object = Platform::GameObject::Create(name, parent);
    object->AddComponent<VNSceneController>();
    return object;
}

// A picture scene: a camera and the picture slot "人" filling its view.
Platform::GameObject* BuildPictureScene(const char* name, const char* picture, Platform::Transform* parent)
{
    Platform::GameObject* scene = BuildScene(name, parent);
    BuildCamera("camera", &scene->GetTransform());
    Platform::GameObject* image = BuildImage("人", &scene->GetTransform());
    // A 3840 × 2160 close-up at half scale (19.2 × 10.8 units) and z 0.6 just fills a 50-degree
    // view from z -11.
    image->GetTransform().SetLocalPosition({0, 0, 0.6f});
    // Scale and z are fitted to c_CameraZ and c_FieldOfView; if one of the four changes, the
    // picture no longer fits the view and the others have to be worked out again.
    image->GetTransform().SetLocalScale(glm::vec3(0.5f));
    // Loaded in the background from the moment the scene is prepared; shown once it is on stage.
    image->GetComponent<VNImageController>()->PreparePicture(picture);
    return scene;
}

}  // namespace

// Only stores the builders: no object, texture or picture is made until a path is instantiated.
// The lambdas supply the names for builders that take one, because a prefab gets nothing but its
// parent.
void StageTemplates::Register()
{
    Platform::Prefabs::Register("Prefabs/VNSceneSystem/Camera",
                                [](Platform::Transform* parent) { return BuildCamera("Camera", parent); });
    Platform::Prefabs::Register("Prefabs/VNSceneSystem/BackGround",
                                [](Platform::Transform* parent) { return BuildBackGround("BackGround", parent); });
    Platform::Prefabs::Register("Prefabs/VNSceneSystem/Character", BuildCharacter);
    Platform::Prefabs::Register("Prefabs/VNSceneSystem/Image",
                                [](Platform::Transform* parent) { return BuildImage("Image", parent); });
    Platform::Prefabs::Register("Prefabs/VNSceneSystem/Output", BuildOutput);
    Platform::Prefabs::Register("Scene/Standard", [](Platform::Transform* parent) {
        Platform::GameObject* scene = BuildScene("Standard", parent);
        BuildCamera("camera", &scene->GetTransform());
        BuildBackGround("bg", &scene->GetTransform())->GetTransform().SetLocalScale(glm::vec3(0.5f));
        return scene;
    });
    Platform::Prefabs::Register("Scene/cg_vadek_1", [](Platform::Transform* parent) {
        return BuildPictureScene("cg_vadek_1", c_VadekPicture, parent);
    });
    Platform::Prefabs::Register("Scene/cg_brenn_1", [](Platform::Transform* parent) {
        return BuildPictureScene("cg_brenn_1", c_BrennPicture, parent);
    });
}

// The pictures built into the scene templates, for callers that need their paths without making a
// scene. A new picture scene has to add its path here too.
std::vector<std::string> StageTemplates::PicturePaths()
{
    return {c_VadekPicture, c_BrennPicture};
}

}  // namespace Oskelt
