#pragma once
// One stage scene: the root component of a scene template's clone. It holds the scene's cameras,
// backgrounds, characters and pictures by key (keys are unique within the scene; every registry
// keeps insertion order), puts them all on the scene's object layer, and every frame draws its
// backgrounds into each camera's small multiply texture, which characters read to take on the
// colour of what stands behind them.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Core/Component.h"
#include "platform/Core/Object.h"
#include "platform/Json/Dictionary.h"
#include "platform/Strings/NullableString.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Oskelt {

class OutputController;
class VNBackGroundController;
class VNCameraController;
class VNCharacterController;
class VNCore;
class VNImageController;
class VNTransformController;

class VNSceneController : public Platform::Component {
public:
    /// The global key (set by the scene command before registration).
    Platform::NullableString VNSceneKey;
    /// The output its current camera renders into; none until assigned.
    Platform::Ref<OutputController> CurrentOutput;
    /// The camera that renders the scene and whose multiply texture the characters use.
    Platform::Ref<VNCameraController> CurrentCamera;
    /// The scene's object layer; 0 until the registry assigns one.
    int CurrentLayer = 0;

    /// The scene's own object.
    Platform::GameObject& ObjectCache() const { return GetGameObject(); }
    /// Its transform.
    Platform::Transform& TransformCache() const { return GetTransform(); }
    /// The engine object.
    VNCore* Core() const { return m_Core; }
    /// Stores the engine object.
    void SetCore(VNCore* core) { m_Core = core; }

    /// Registers the camera under its key, parents and layers it; the first becomes current, a
    /// later one is switched off. A key the scene holds throws Platform::DuplicateKeyError.
    void AddCamera(VNCameraController& camera);
    /// The camera under the key; throws Platform::KeyNotFoundError for one the scene lacks.
    VNCameraController& GetCamera(const std::string& cameraKey) const;
    /// The camera under the key, or null.
    VNCameraController* FindCamera(const std::string& cameraKey) const;
    /// Destroys the camera and forgets the key; an unknown key does nothing.
    void RemoveCamera(const std::string& cameraKey);

    /// Initialises the character with this scene's engine, registers, parents and layers it.
    void AddCharacter(VNCharacterController& character);
    /// The character under the key; null for an empty key or one the scene lacks.
    VNCharacterController* GetCharacter(const std::string& characterKey) const;
    /// Destroys the character and forgets the key; an unknown key does nothing.
    void RemoveCharacter(const std::string& characterKey);

    /// Hands the background this scene's engine, registers, parents and layers it.
    void AddBackGround(VNBackGroundController& backGround);
    /// The background under the key; throws Platform::KeyNotFoundError for one the scene lacks.
    VNBackGroundController& GetBackGround(const std::string& backGroundKey) const;
    /// The background under the key, or null.
    VNBackGroundController* FindBackGround(const std::string& backGroundKey) const;
    /// Destroys the background and forgets the key; an unknown key does nothing.
    void RemoveBackGround(const std::string& backGroundKey);

    /// Registers, parents and layers the picture.
    void AddImage(VNImageController& image);
    /// The picture under the key; throws Platform::KeyNotFoundError for one the scene lacks.
    VNImageController& GetImage(const std::string& imageKey) const;
    /// The picture under the key, or null.
    VNImageController* FindImage(const std::string& imageKey) const;
    /// Destroys the picture and forgets the key; an unknown key does nothing.
    void RemoveImage(const std::string& imageKey);

    /// Registers the objects placed in the template, children before their parents: cameras,
    /// pictures, characters and backgrounds (transform markers are passed over).
    void RegisterTemplateObjects();
    /// Every background, picture and figure of the scene shows, at once, the picture or pose it
    /// has noted (prepared, or asked for during a load's replay).
    void ShowPendingPictures();
    /// The resource paths ShowPendingPictures reads, in the scene's order.
    std::vector<std::string> PendingPicturePaths() const;
    /// Moves the scene and everything under it to `layer` and aims every camera at that layer alone.
    void SetLayer(int layer);
    /// Re-records and runs every camera's multiply pass (skipped while nothing it draws changed).
    void ReGenerateCommandBuffer();

    /// The registered objects, in registration order.
    std::vector<VNCameraController*> Cameras() const;
    std::vector<VNBackGroundController*> BackGrounds() const;
    std::vector<VNCharacterController*> Characters() const;
    std::vector<VNImageController*> Images() const;

    /// Destroys the scene's object with everything in it.
    void Dispose();

protected:
    void LateUpdate() override;

private:
    static void SetLayer(int layer, Platform::GameObject& object);
    void Adopt(Platform::Component& controller);
    void RegisterChildren(Platform::Transform& parent);
    std::uint64_t MultiplySignature(const VNCameraController& camera) const;

    VNCore* m_Core = nullptr;
    Platform::Dictionary<std::string, Platform::Ref<VNCameraController>> m_CameraDict;
    Platform::Dictionary<std::string, Platform::Ref<VNImageController>> m_ImageDict;
    Platform::Dictionary<std::string, Platform::Ref<VNTransformController>> m_TransformDict;
    Platform::Dictionary<std::string, Platform::Ref<VNBackGroundController>> m_BackGronudDict;
    Platform::Dictionary<std::string, Platform::Ref<VNCharacterController>> m_CharacterDict;
};

}  // namespace Oskelt
