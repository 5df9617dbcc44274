/*
 * Connects the shell's screens to the gameplay scene through a small interface, so they need not
 * call the manager directly. Host answers with a replacement if one is set, otherwise with an
 * adapter while a manager exists. Start requests go straight into the manager's static fields,
 * where they can wait before any manager is alive; a later request of the same kind replaces the
 * earlier one.
 */
#include "game/UI/Common/GameplayLink.h"

#include "game/UI/Scene/GameplayScene/GameplayManager.h"
#include "game/VNCore/Architecture/Model/ScriptModel.h"

namespace Oskelt::GameplayLink {

namespace {

// The gameplay scene's host as the shell sees it.
class GameplayManagerHost final : public IGameplayHost {
public:
    void PauseGame() override { GameplayManager::Instance()->PauseGame(); }
    void ResumeGame() override { GameplayManager::Instance()->ResumeGame(); }
    Archive GetArchive() override { return GameplayManager::Instance()->GetArchive(); }
    void LoadFromArchive(const Archive& archive) override { GameplayManager::Instance()->LoadFromArchive(archive); }
};

IGameplayHost*& Override()
{
    static IGameplayHost* host = nullptr;
    return host;
}

}  // namespace

IGameplayHost* Host()
{
    if (Override() != nullptr)
        return Override();
    // The adapter stores no manager but looks it up in each call, so one object serves successive
    // scenes. Ask Host again before use rather than keeping the pointer.
    static GameplayManagerHost real;
    return GameplayManager::Instance() != nullptr ? &real : nullptr;
}

void SetHost(IGameplayHost* host)
{
    Override() = host;
}

std::shared_ptr<ScriptModel>& PendingScript()
{
    return GameplayManager::StartFromScript;
}

std::optional<Archive>& PendingArchive()
{
    return GameplayManager::StartFromArchive;
}

void RequestStartFromScript(std::shared_ptr<ScriptModel> script)
{
    PendingScript() = std::move(script);
}

void RequestStartFromArchive(Archive archive)
{
    PendingArchive() = std::move(archive);
}

}  // namespace Oskelt::GameplayLink
