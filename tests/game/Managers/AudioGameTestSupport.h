#pragma once
// A fresh data folder and asset root, a running core and an audio manager with the game's mixer,
// woken as the scene data wakes it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Support/LogCapture.h"
#include "game/Managers/SceneObjects/AudioManager.h"
#include "game/Managers/ServicesTestSupport.h"
#include "game/Managers/Static/CharacterManager.h"
#include "game/Managers/Static/VoiceManager.h"
#include "platform/Audio/AudioClip.h"
#include "platform/Audio/AudioMixer.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Audio/AudioTestSupport.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Runtime.h"
#include "platform/Core/World.h"
#include "platform/Tween/Tweens.h"

namespace AudioTest {

class AudioGame : public testing::Test {
protected:
    AudioGame()
    {
        Oskelt::CharacterManager::UseAssetStore(&Assets.Store);
        Oskelt::VoiceManager::UseAssetStore(&Assets.Store);
        Platform::World::BuildScope scene(Core.GetWorld());
        Manager = Platform::GameObject::Create("AudioManager")->AddComponent<Oskelt::AudioManager>();
        Manager->CurrentMixer = Oskelt::AudioManager::CreateMixer();
    }
    ~AudioGame() override
    {
        Oskelt::VoiceManager::UseAssetStore(nullptr);
        Platform::Tweens::KillAll();
    }

    /// A clip of `seconds` written at `path` and loaded.
    std::shared_ptr<Platform::AudioClip> Clip(const std::string& path, double seconds)
    {
        Assets.AddClip(path, seconds);
        return Assets.Store.Load<Platform::AudioClip>(path);
    }
    /// The source playing under `flag`, or null.
    Platform::AudioSource* Long(const std::string& flag)
    {
        auto* handle = Manager->PlayingLongAudioSource.Find(flag);
        return handle ? handle->Get() : nullptr;
    }
    /// True when `source` waits in the idle queue.
    bool IsIdle(const Platform::AudioSource* source) const
    {
        for (const auto& idle : Manager->IdleAudioSource)
            if (idle.Get() == source)
                return true;
        return false;
    }
    /// The exposed mixer parameter `name`.
    float Parameter(const char* name) const
    {
        float value = 12345;
        EXPECT_TRUE(Manager->CurrentMixer->GetFloat(name, value)) << name;
        return value;
    }
    void Advance(double seconds) { AudioTest::Advance(Core, seconds); }

    ServicesTest::TempDataFolder Folder;
    TestSupport::LogCapture Log;
    TempAssetRoot Assets;
    Platform::Runtime Core;
    Oskelt::AudioManager* Manager = nullptr;
};

}  // namespace AudioTest
