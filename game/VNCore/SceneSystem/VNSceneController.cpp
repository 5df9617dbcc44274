/*
 * Keeps a scene's cameras, characters, backgrounds and images in dictionaries by key and holds
 * them under one root on one layer. Adding an object registers it and moves it directly below the
 * scene; removing it hides it at once and requests its destruction. In LateUpdate the scene
 * redraws, where something changed, a blurred picture of the backgrounds for its cameras and gives
 * the current camera's picture to the characters. The dictionaries hold references that can
 * outlive their objects, so lookups and loops check for dead entries.
 */
#include "game/VNCore/SceneSystem/VNSceneController.h"

#include "game/Plugins/Kalm/KalmCore.h"
#include "game/VNCore/Render/RenderSignature.h"
#include "game/VNCore/Render/ShaderKeywords.h"
#include "game/VNCore/SceneSystem/VNBackGroundController.h"
#include "game/VNCore/SceneSystem/VNCameraController.h"
#include "game/VNCore/SceneSystem/VNCharacterController.h"
#include "game/VNCore/SceneSystem/VNImageController.h"
#include "game/VNCore/SceneSystem/VNTransformController.h"
#include "game/VNCore/Utils/TextureRenderer.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Render/Camera.h"
#include "platform/Render/CommandBuffer.h"
#include "platform/Render/Graphics.h"
#include "platform/Render/MeshRenderer.h"
#include "platform/Render/RenderTexture.h"

namespace Oskelt {
namespace {

// Takes a snapshot without the objects that have been destroyed; their keys stay in the dictionary
// until removed. Callers can loop over the result while the dictionary changes.
template <class T>
std::vector<T*> Live(const Platform::Dictionary<std::string, Platform::Ref<T>>& dict)
{
    std::vector<T*> objects;
    objects.reserve(dict.Count());
    for (const auto& [key, object] : dict)
        if (object)
            objects.push_back(object.Get());
    return objects;
}

// Null stands for both an unknown key and an entry whose object is gone.
template <class T>
T* FindIn(const Platform::Dictionary<std::string, Platform::Ref<T>>& dict, const std::string& key)
{
    const Platform::Ref<T>* found = dict.Find(key);
    return found != nullptr ? found->Get() : nullptr;
}

// For callers that require the object: an unknown key fails in At, and a known key whose object is
// gone raises a key error here, so the returned reference refers to a live object.
template <class T>
T& GetIn(const Platform::Dictionary<std::string, Platform::Ref<T>>& dict, const std::string& key)
{
    T* object = dict.At(key).Get();
    if (object == nullptr)
        throw Platform::KeyNotFoundError("The given key was not present in the dictionary. Key: " + key);
    return *object;
}

template <class T>
void RemoveFrom(Platform::Dictionary<std::string, Platform::Ref<T>>& dict, const std::string& key)
{
    // Fetched before Remove, which drops the reference needed to destroy the object. An entry
    // whose object is already gone still loses its key.
    T* object = FindIn(dict, key);
    if (!dict.Remove(key))
        return;
    if (object != nullptr) {
        // Gone from this frame's picture too: destruction itself waits for the end of the frame.
        object->GetGameObject().SetActive(false);
        Platform::Object::Destroy(&object->GetGameObject());
    }
}

}  // namespace

// For example, an object at local (1, 0, 0) below a marker at (5, 0, 0) ends at (1, 0, 0) relative
// to the scene. Its whole subtree takes the scene's layer, without which the scene's cameras would
// not draw it.
void VNSceneController::Adopt(Platform::Component& controller)
{
    // Directly under the scene, with the local values the object had (an intermediate parent's
    // transform, such as a marker's, no longer applies).
    controller.GetTransform().SetParent(&GetTransform(), false);
    SetLayer(CurrentLayer, controller.GetGameObject());
}

void VNSceneController::AddCamera(VNCameraController& camera)
{
    m_CameraDict.Add(camera.VNCameraKey, Platform::Ref<VNCameraController>(&camera));
    Adopt(camera);
    // The mask has a single bit, so the camera sees this scene's layer and no other: layer 8 gives
    // 256.
    if (camera.CurrentCamera != nullptr)
        camera.CurrentCamera->SetCullingMask(1u << CurrentLayer);
    // The first camera becomes the current one and later ones start switched off. The test also
    // holds after the current camera was removed or destroyed, so the next camera added then takes
    // over.
    if (!CurrentCamera) {
        CurrentCamera = &camera;
        camera.SetRendering(true);
    } else {
        camera.SetRendering(false);
    }
}

VNCameraController& VNSceneController::GetCamera(const std::string& cameraKey) const
{
    return GetIn(m_CameraDict, cameraKey);
}

VNCameraController* VNSceneController::FindCamera(const std::string& cameraKey) const
{
    return FindIn(m_CameraDict, cameraKey);
}

void VNSceneController::RemoveCamera(const std::string& cameraKey)
{
    if (VNCameraController* camera = FindCamera(cameraKey)) {
        camera->SetRendering(false);
        // No successor is chosen. Until another camera becomes current, LateUpdate leaves the
        // characters with the texture they had.
        if (CurrentCamera == camera)
            CurrentCamera = nullptr;
    }
    RemoveFrom(m_CameraDict, cameraKey);
}

void VNSceneController::AddCharacter(VNCharacterController& character)
{
    // The engine object has to come first: initialisation passes it to a layered rig, and applying
    // the start pose asks it whether a replay is running.
    character.SetCore(m_Core);
    character.AfterSetCoreInitialize();
    m_CharacterDict.Add(character.VNCharacterKey(), Platform::Ref<VNCharacterController>(&character));
    Adopt(character);
}

VNCharacterController* VNSceneController::GetCharacter(const std::string& characterKey) const
{
    // An empty key means no character and gives null without a lookup.
    return characterKey.empty() ? nullptr : FindIn(m_CharacterDict, characterKey);
}

void VNSceneController::RemoveCharacter(const std::string& characterKey)
{
    RemoveFrom(m_CharacterDict, characterKey);
}

void VNSceneController::AddBackGround(VNBackGroundController& backGround)
{
    backGround.SetCore(m_Core);
    m_BackGronudDict.Add(backGround.VNBackGroundKey(), Platform::Ref<VNBackGroundController>(&backGround));
    Adopt(backGround);
}

VNBackGroundController& VNSceneController::GetBackGround(const std::string& backGroundKey) const
{
    // Fails for a missing background, whereas FindBackGround returns null; the camera and image
    // lookups come in the same two forms.
    return GetIn(m_BackGronudDict, backGroundKey);
}

VNBackGroundController* VNSceneController::FindBackGround(const std::string& backGroundKey) const
{
    return FindIn(m_BackGronudDict, backGroundKey);
}

void VNSceneController::RemoveBackGround(const std::string& backGroundKey)
{
    RemoveFrom(m_BackGronudDict, backGroundKey);
}

void VNSceneController::AddImage(VNImageController& image)
{
    image.SetCore(m_Core);
    m_ImageDict.Add(image.VNImageKey(), Platform::Ref<VNImageController>(&image));
    Adopt(image);
}

VNImageController& VNSceneController::GetImage(const std::string& imageKey) const
{
    return GetIn(m_ImageDict, imageKey);
}

VNImageController* VNSceneController::FindImage(const std::string& imageKey) const
{
    return FindIn(m_ImageDict, imageKey);
}

void VNSceneController::RemoveImage(const std::string& imageKey)
{
    RemoveFrom(m_ImageDict, imageKey);
}

void VNSceneController::RegisterChildren(Platform::Transform& parent)
{
    // A copy: registering re-parents objects under the scene's root.
    const std::vector<Platform::Transform*> children = parent.Children();
    for (Platform::Transform* child : children) {
        // Goes depth first, so nested objects are registered and moved to the root before their
        // parent is looked at. As the root's loop runs over its copy, an object moved there is not
        // met a second time.
        RegisterChildren(*child);
        Platform::GameObject& object = child->GetGameObject();
        // The order of the tests decides when an object carries several controllers: camera, then
        // image, then character, then background. A transform controller on an object that is
        // neither camera nor image keeps it from being registered, though its children already
        // have been.
        if (auto* camera = object.GetComponent<VNCameraController>())
            AddCamera(*camera);
        else if (auto* image = object.GetComponent<VNImageController>())
            AddImage(*image);
        else if (object.GetComponent<VNTransformController>() != nullptr)
            continue;
        else if (auto* character = object.GetComponent<VNCharacterController>())
            AddCharacter(*character);
        else if (auto* backGround = object.GetComponent<VNBackGroundController>())
            AddBackGround(*backGround);
    }
}

void VNSceneController::RegisterTemplateObjects()
{
    RegisterChildren(GetTransform());
}

// Showing a picture takes its note away, so PendingPicturePaths has to be read before this call to
// learn what will be loaded.
void VNSceneController::ShowPendingPictures()
{
    for (VNBackGroundController* backGround : BackGrounds())
        backGround->ShowPendingPictures();
    for (VNImageController* image : Images())
        image->ShowPendingPicture();
    for (VNCharacterController* character : Characters())
        character->ShowPendingPose();
}

std::vector<std::string> VNSceneController::PendingPicturePaths() const
{
    std::vector<std::string> paths;
    // Takes the list by value, so its strings can be moved into the result instead of copied.
    const auto add = [&paths](std::vector<std::string> more) {
        paths.insert(paths.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    };
    for (VNBackGroundController* backGround : BackGrounds())
        add(backGround->PendingPicturePaths());
    for (VNImageController* image : Images())
        add(image->PendingPicturePaths());
    for (VNCharacterController* character : Characters())
        add(character->PendingPicturePaths());
    return paths;
}

void VNSceneController::SetLayer(int layer, Platform::GameObject& object)
{
    object.SetLayer(layer);
    for (Platform::Transform* child : object.GetTransform().Children())
        SetLayer(layer, child->GetGameObject());
}

void VNSceneController::SetLayer(int layer)
{
    CurrentLayer = layer;
    SetLayer(layer, GetGameObject());
    // The cameras must follow the objects to the new layer; with the old mask they would draw
    // nothing of this scene.
    for (VNCameraController* camera : Cameras())
        if (camera->CurrentCamera != nullptr)
            camera->CurrentCamera->SetCullingMask(1u << layer);
}

// Condenses what the multiply picture depends on into one number: the camera's combined matrix,
// and the placement, colour, size and material values of the active backgrounds. Hidden
// backgrounds are left out, so hiding or showing one changes the input and leads to a redraw. The
// caller has to make sure that the camera component exists.
std::uint64_t VNSceneController::MultiplySignature(const VNCameraController& camera) const
{
    RenderSignature signature;
    signature.Add(camera.CurrentCamera->ProjectionMatrix() * camera.CurrentCamera->WorldToCameraMatrix());
    for (const auto& [key, backGround] : m_BackGronudDict) {
        if (!backGround || backGround->CurrentRenderer == nullptr || !backGround->IsActiveAndEnabled())
            continue;
        const TextureRenderer& quad = *backGround->CurrentRenderer;
        signature.Add(quad.GetTransform().LocalToWorldMatrix());
        signature.Add(quad.Color);
        signature.Add(quad.Size.x), signature.Add(quad.Size.y);
        signature.Add(quad.PropertyBlock->Values());
    }
    return signature.Value();
}

void VNSceneController::ReGenerateCommandBuffer()
{
    const std::vector<VNBackGroundController*> backGrounds = BackGrounds();
    for (VNCameraController* camera : Cameras()) {
        if (camera->CurrentCamera == nullptr || !camera->CharacterMultiplyCommandBuffer)
            continue;
        const std::uint64_t signature = MultiplySignature(*camera);
        // An equal signature is not enough: a texture that is not created holds no picture, so it
        // is drawn again even if nothing moved.
        if (signature == camera->MultiplySignature && camera->CharacterMultiplyRT->IsCreated())
            continue;
        camera->MultiplySignature = signature;
        Platform::CommandBuffer& commands = *camera->CharacterMultiplyCommandBuffer;
        commands.Clear();
        commands.SetRenderTarget(camera->CharacterMultiplyRT);
        // White is neutral in a multiplication, so places without a background leave a character's
        // colour as it is.
        commands.ClearRenderTarget(true, true, Platform::Color{1, 1, 1, 1});
        // The commands run outside the camera's own rendering, so its matrices are set here to
        // make the backgrounds line up with what it sees.
        commands.SetProjectionMatrix(camera->CurrentCamera->ProjectionMatrix());
        commands.SetViewMatrix(camera->CurrentCamera->WorldToCameraMatrix());
        bool drawn = false;
        // A background needs a sprite, an active object and a renderer to be drawn. The inner
        // condition dereferences CurrentRenderer and lets the TextureRenderer convert to a
        // platform renderer pointer, which may be null.
        for (VNBackGroundController* backGround : backGrounds)
            if (backGround->CurrentRenderer != nullptr && backGround->CurrentSprite() && backGround->IsActiveAndEnabled())
                if (Platform::Renderer* renderer = *backGround->CurrentRenderer) {
                    commands.DrawRenderer(renderer, renderer->SharedMaterial(), 0, 1);
                    drawn = true;
                }
        // Has to run before the blur, which works on the finished picture in the texture.
        Platform::Graphics::ExecuteCommandBuffer(commands);
        // Plain white with no background drawn, and a blur leaves a plain colour as it is: its
        // eight passes would only cost a software renderer several milliseconds.
        if (drawn)
            KalmCore::Blur(camera->CharacterMultiplyRT);
    }
}

void VNSceneController::LateUpdate()
{
    // Runs first so that the characters are given a texture already drawn for this frame's camera
    // and backgrounds.
    ReGenerateCommandBuffer();
    VNCameraController* camera = CurrentCamera.Get();
    if (camera == nullptr)
        return;
    for (VNCharacterController* character : Characters())
        character->SetScreenProjTexture(camera->CharacterMultiplyRT);
}

std::vector<VNCameraController*> VNSceneController::Cameras() const
{
    return Live(m_CameraDict);
}

std::vector<VNBackGroundController*> VNSceneController::BackGrounds() const
{
    return Live(m_BackGronudDict);
}

std::vector<VNCharacterController*> VNSceneController::Characters() const
{
    return Live(m_CharacterDict);
}

std::vector<VNImageController*> VNSceneController::Images() const
{
    return Live(m_ImageDict);
}

void VNSceneController::Dispose()
{
    // Makes a repeated call harmless: once destruction is requested, or the component is no longer
    // alive, nothing happens. IsAlive is tested first because the second test goes through the
    // game object.
    if (IsAlive() && !GetGameObject().IsDestroyRequested()) {
        // Nothing of it renders any more this frame, so a scene registered next on its freed
        // layer never sees its objects.
        GetGameObject().SetActive(false);
        Platform::Object::Destroy(&GetGameObject());
    }
}

}  // namespace Oskelt
