#pragma once
// The stage scenes by global key, with a default scene. Every registered scene draws on an object
// layer of its own (10 to 31; 0 to 9 belong to the rest of the game), so scenes shown side by
// side never see each other's objects. After a load's replay it holds the rebuilt stage back
// until the pictures it shows are loaded (StageRestore).

#include <string>
#include <vector>

#include "game/VNCore/Architecture/__Abstractions__/IAfterLoad.h"
#include "game/VNCore/Architecture/__Abstractions__/IClearStateable.h"
#include "game/VNCore/Architecture/__Abstractions__/IStageCharacters.h"
#include "game/VNCore/Architecture/__Abstractions__/IUpdate.h"
#include "game/VNCore/Architecture/__Abstractions__/IVNSceneManager.h"
#include "game/VNCore/Architecture/__Abstractions__/ManagerBase.h"
#include "game/VNCore/SceneSystem/StageRestore.h"
#include "platform/Core/Object.h"
#include "platform/Json/Dictionary.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

class VNSceneController;

class VNSceneManager : public ManagerBase, public IVNSceneManager, public IStageCharacters, public IClearStateable,
                       public IAfterLoad, public IUpdate {
public:
    /// Object layers 0 to 9 are never given to a stage scene.
    static constexpr int c_FirstSceneLayer = 10;
    /// The platform's number of object layers.
    static constexpr int c_LayerCount = 32;

    /// Key of the scene used when a lookup names none; null at start and after ClearState.
    const Platform::NullableString& DefaultSceneKey() const { return m_DefaultSceneKey; }
    /// Sets the default scene's key (no test that such a scene exists).
    void SetDefaultSceneKey(Platform::NullableString sceneKey) { m_DefaultSceneKey = std::move(sceneKey); }

    /// Registers the scene under its key and gives it the lowest free layer. A key already held
    /// warns "场景 <key> 已经存在" and returns false; with every layer taken it throws "场景层已满"
    /// and registers nothing.
    bool AddScene(VNSceneController& controller);
    /// Destroys the scene's object and forgets the key; an unknown key does nothing.
    void RemoveScene(const std::string& sceneKey);
    /// The scene under the key; the default scene for an empty key or one that names no scene.
    /// Throws Platform::KeyNotFoundError when that gives no registered scene.
    VNSceneController& GetScene(const std::string& sceneKey) override;
    /// The scene under exactly this key, or null.
    VNSceneController* FindScene(const std::string& sceneKey) const;
    /// The figure under `characterKey` in the scene `sceneKey` (empty or unknown: the default
    /// scene); null for an empty key, a key no figure has, or no such scene.
    IStageCharacter* GetCharacter(const std::string& sceneKey, const std::string& characterKey) override;
    /// Runs `action` now, or once the stage shows while a load replays or restores it.
    void RunWhenStageShown(std::function<void()> action) override;
    /// Every registered scene in registration order.
    std::vector<VNSceneController*> Scenes() const;
    /// The lowest object layer no registered scene holds; throws "场景层已满" when none is free.
    int GetAvailableLayer() const;

    /// Removes every scene, forgets the default key and drops a restore in progress.
    void ClearState() override;
    /// Every figure, background and picture of every scene shows, once, what the replay left it
    /// with, in the first frame after the load that has all those pictures (StageRestore).
    void AfterLoad() override;
    /// Shows a restored stage whose pictures have come in.
    void OnUpdate() override;
    /// True while a loaded stage waits for its pictures, its outputs hidden.
    bool IsRestoring() const { return m_Restore.IsWaiting(); }

private:
    Platform::Dictionary<std::string, Platform::Ref<VNSceneController>> m_SceneDict;
    Platform::NullableString m_DefaultSceneKey;
    StageRestore m_Restore;
};

}  // namespace Oskelt
