#pragma once
// The stage's scene manager as the engine and the commands reach it: scenes by global key, with a
// default scene. The stage registers its implementation (a ManagerBase, IClearStateable) in
// VNCore through VNCoreServices::CreateSceneManager.

#include <string>

namespace Oskelt {

class VNSceneController;

class IVNSceneManager {
public:
    virtual ~IVNSceneManager() = default;
    /// The scene under `sceneKey`; an empty key, or one that names no scene, gives the default scene.
    virtual VNSceneController& GetScene(const std::string& sceneKey) = 0;
};

}  // namespace Oskelt
