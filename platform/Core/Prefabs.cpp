/*
 * Keeps one process-wide table from resource path to factory and has the current world run the
 * factory found there.
 */
#include "platform/Core/Prefabs.h"

#include <map>

#include "platform/Core/World.h"

namespace Platform {
namespace {
std::map<std::string, Prefabs::Factory>& Registry()
{
    // Built on first use, so templates can also be registered from the constructors of static
    // objects.
    static std::map<std::string, Prefabs::Factory> registry;
    return registry;
}
}  // namespace

void Prefabs::Register(const std::string& path, Factory factory)
{
    Registry()[path] = std::move(factory);
}

bool Prefabs::Has(const std::string& path)
{
    return Registry().count(path) != 0;
}

GameObject* Prefabs::Instantiate(const std::string& path, Transform* parent)
{
    const auto found = Registry().find(path);
    if (found == Registry().end())
        return nullptr;
    return World::Current().Instantiate(found->second, parent);
}

}  // namespace Platform
