#include "game/UI/Common/GameplayLink.h"

#include "game/VNCore/Architecture/Model/ScriptModel.h"

namespace Oskelt::GameplayLink {

namespace {

IGameplayHost*& HostSlot()
{
    static IGameplayHost* host = nullptr;
    return host;
}

}  // namespace

IGameplayHost* Host()
{
    return HostSlot();
}

void SetHost(IGameplayHost* host)
{
    HostSlot() = host;
}

std::shared_ptr<ScriptModel>& PendingScript()
{
    static std::shared_ptr<ScriptModel> script;
    return script;
}

std::optional<Archive>& PendingArchive()
{
    static std::optional<Archive> archive;
    return archive;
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
