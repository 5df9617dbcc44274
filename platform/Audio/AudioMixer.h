#pragma once
// A mixer: a tree of groups under one root, found by path ("Master/Voice"), and exposed
// parameters, named faders in decibels that game code sets without knowing the tree. Held by
// shared pointer; players keep the groups they are routed to. Main thread only.
//
//     auto mixer = std::make_shared<AudioMixer>("Master");
//     mixer->ExposeVolume("BGM", mixer->AddGroup("Master", "BGM"));
//     mixer->SetFloat("BGM", -6.0f);

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Audio/AudioMixerGroup.h"

namespace Platform {

class AudioMixer {
public:
    /// A mixer whose root group is named `rootName`.
    explicit AudioMixer(std::string rootName = "Master");
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    /// The root group.
    const std::shared_ptr<AudioMixerGroup>& Root() const { return m_Groups.front(); }
    /// Adds a group `name` under the group at `parentPath`; throws std::invalid_argument for an
    /// unknown parent, an empty name, a name holding "/" or a path already taken.
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string_view parentPath, std::string name);
    /// The groups whose path is `subPath` or lies below it, in the order they were added (a group
    /// before the groups under it); empty when none matches.
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath) const;

    /// Exposes the fader of `group` (a group of this mixer) under `name`; throws
    /// std::invalid_argument for a name already exposed or a group of another mixer.
    void ExposeVolume(std::string name, const std::shared_ptr<AudioMixerGroup>& group);
    /// Sets an exposed fader in decibels; false when no parameter has this name.
    bool SetFloat(std::string_view name, float value);
    /// Reads an exposed fader in decibels into `value`; false when no parameter has this name.
    bool GetFloat(std::string_view name, float& value) const;

private:
    AudioMixerGroup* FindParameter(std::string_view name) const;

    std::vector<std::shared_ptr<AudioMixerGroup>> m_Groups;  // in the order added; the root first
    std::vector<std::pair<std::string, std::shared_ptr<AudioMixerGroup>>> m_Parameters;
};

}  // namespace Platform
