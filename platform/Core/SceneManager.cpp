/*
 * Swaps one scene for another, either at once or at the next ProcessPendingLoad. A load empties
 * the destroy queue, tears down the active scene, resets scene time, takes a fresh scene id and
 * runs the builder inside a build scope. Hooks for the first load run after that scope has closed,
 * when the components have woken.
 */
#include "platform/Core/SceneManager.h"

#include <stdexcept>

#include "platform/Core/FrameClock.h"
#include "platform/Core/Log.h"
#include "platform/Core/World.h"

namespace Platform {

void SceneManager::RegisterScene(const std::string& name, Builder builder)
{
    m_Builders[name] = std::move(builder);
}

void SceneManager::LoadScene(const std::string& name)
{
    // Checked here so that the caller of a bad name gets the exception. A second request in the
    // same frame replaces the first.
    if (!HasScene(name))
        throw std::invalid_argument("Scene not registered: " + name);
    m_Pending = name;
}

void SceneManager::ProcessPendingLoad()
{
    if (!m_Pending)
        return;
    const std::string name = *m_Pending;
    // Cleared before loading, so a request made by the new scene's builder or Awake callbacks
    // survives until the next call, and a failed load is not retried.
    m_Pending.reset();
    LoadSceneNow(name);
}

void SceneManager::LoadSceneNow(const std::string& name)
{
    // Looked up before anything is torn down: an unknown name leaves the current scene untouched.
    const auto builder = m_Builders.find(name);
    if (builder == m_Builders.end())
        throw std::invalid_argument("Scene not registered: " + name);

    m_World.ProcessDestroys();
    // Ids count up from 1, so 0 means that no scene has been loaded yet.
    if (m_LastSceneId != 0)
        m_World.DestroySceneNow(m_World.ActiveSceneId());
    m_Clock.ResetSceneTime();
    m_World.SetActiveSceneId(++m_LastSceneId);
    m_ActiveName = name;
    {
        World::BuildScope scope(m_World);
        // Caught inside the scope: objects built before the failure stay, and still wake when the
        // scope closes.
        try {
            builder->second();
        } catch (const std::exception& error) {
            Log::Error("Building scene " + name + " failed: " + error.what());
        }
    }
    // Says where the game stands when reading a player's log, or when a tool drives the game from outside.
    Log::Info("Scene " + name + " loaded");
    if (!m_FirstLoadDone) {
        // Set before the hooks run, so a hook that loads a scene itself does not start them again.
        m_FirstLoadDone = true;
        for (const auto& hook : m_FirstLoadHooks) {
            try {
                hook();
            } catch (const std::exception& error) {
                Log::Error(std::string("Start-up set-up failed: ") + error.what());
            }
        }
    }
}

void SceneManager::AddAfterFirstSceneLoadHook(std::function<void()> hook)
{
    m_FirstLoadHooks.push_back(std::move(hook));
}

}  // namespace Platform
