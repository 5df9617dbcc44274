#pragma once
// Scenes by name: each is a registered builder function that creates the scene's objects.
// A load is carried out at the end of the frame: the old scene's objects are destroyed
// (except those kept across loads), the scene clock restarts, and the new scene is built,
// its components waking when the builder returns.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

class FrameClock;
class World;

class SceneManager {
public:
    using Builder = std::function<void()>;

    SceneManager(World& world, FrameClock& clock) : m_World(world), m_Clock(clock) {}

    /// Registers the builder of a scene under its name (again: replaces it).
    void RegisterScene(const std::string& name, Builder builder);
    /// True when a scene of this name is registered.
    bool HasScene(const std::string& name) const { return m_Builders.count(name) != 0; }
    /// Asks for a scene to be loaded at the end of this frame; an unknown name throws.
    void LoadScene(const std::string& name);
    /// Loads a scene now (the first scene at start-up).
    void LoadSceneNow(const std::string& name);
    /// Carries out a requested load (the runtime calls this at the end of each frame).
    void ProcessPendingLoad();
    /// Name of the scene loaded last (empty before the first).
    const std::string& ActiveSceneName() const { return m_ActiveName; }
    /// True when a load is waiting for the end of the frame.
    bool IsLoadPending() const { return m_Pending.has_value(); }

    /// Adds a set-up that runs once, after the first scene's objects have woken and before
    /// their first frame.
    void AddAfterFirstSceneLoadHook(std::function<void()> hook);

private:
    World& m_World;
    FrameClock& m_Clock;
    std::map<std::string, Builder> m_Builders;
    std::optional<std::string> m_Pending;
    std::string m_ActiveName;
    std::vector<std::function<void()>> m_FirstLoadHooks;
    bool m_FirstLoadDone = false;
    int m_LastSceneId = 0;
};

}  // namespace Platform
