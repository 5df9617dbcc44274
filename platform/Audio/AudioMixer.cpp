/*
 * Keeps a tree of mixer groups as a flat list, addressed by slash-separated paths, plus a table of
 * names that expose a group's volume. The constructor adds the root and AddGroup hangs each
 * further group under an existing one, so parents come before their children in the list. SetFloat
 * and GetFloat both go through FindParameter to reach the group behind a name.
 */
#include "platform/Audio/AudioMixer.h"

#include <stdexcept>

namespace Platform {
namespace {

void CheckGroupName(const std::string& name)
{
    if (name.empty())
        throw std::invalid_argument("A mixer group needs a name");
    // A slash inside a name would make a path ambiguous: "A/B" could be one group or B under A.
    if (name.find('/') != std::string::npos)
        throw std::invalid_argument("A mixer group name may not hold \"/\": \"" + name + "\"");
}

}  // namespace

AudioMixer::AudioMixer(std::string rootName)
{
    CheckGroupName(rootName);
    m_Groups.push_back(std::shared_ptr<AudioMixerGroup>(new AudioMixerGroup(*this, std::move(rootName), nullptr)));
}

AudioMixer::~AudioMixer()
{
    // Players may keep groups past the mixer; they must not point back at it.
    for (const auto& group : m_Groups)
        group->m_Mixer = nullptr;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string_view parentPath, std::string name)
{
    CheckGroupName(name);
    std::shared_ptr<AudioMixerGroup> parent;
    // The path must match in full, and the duplicate check below keeps any two added groups from
    // sharing one.
    for (const auto& group : m_Groups)
        if (group->Path() == parentPath)
            parent = group;
    if (!parent)
        throw std::invalid_argument("The mixer has no group \"" + std::string(parentPath) + "\"");
    // Built before the name is moved into the group: "BGM" under "Master" gives "Master/BGM".
    const std::string path = parent->Path() + "/" + name;
    for (const auto& group : m_Groups)
        if (group->Path() == path)
            throw std::invalid_argument("The mixer already has a group \"" + path + "\"");
    auto group = std::shared_ptr<AudioMixerGroup>(new AudioMixerGroup(*this, std::move(name), std::move(parent)));
    m_Groups.push_back(group);
    return group;
}

// Returns the group at the path and everything below it, in the order added; "Master" finds
// "Master" and "Master/BGM" but not "Master2". No match gives an empty list.
std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) const
{
    std::vector<std::shared_ptr<AudioMixerGroup>> found;
    for (const auto& group : m_Groups) {
        const std::string& path = group->Path();
        // Whole names only: "Master/BG" is no match for "Master/BGM".
        if (path == subPath || (path.size() > subPath.size() && path.starts_with(subPath) && path[subPath.size()] == '/'))
            found.push_back(group);
    }
    return found;
}

void AudioMixer::ExposeVolume(std::string name, const std::shared_ptr<AudioMixerGroup>& group)
{
    // A group whose mixer is gone has a null pointer here and is refused like one of another
    // mixer.
    if (!group || group->Mixer() != this)
        throw std::invalid_argument("Only a group of this mixer can be exposed as \"" + name + "\"");
    if (FindParameter(name))
        throw std::invalid_argument("The mixer already exposes a parameter \"" + name + "\"");
    m_Parameters.emplace_back(std::move(name), group);
}

bool AudioMixer::SetFloat(std::string_view name, float value)
{
    AudioMixerGroup* group = FindParameter(name);
    if (!group)
        return false;
    // The value is passed on as decibels, not as a linear factor.
    group->SetVolumeDecibels(value);
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const
{
    const AudioMixerGroup* group = FindParameter(name);
    // An unknown name leaves the caller's value untouched.
    if (!group)
        return false;
    value = group->VolumeDecibels();
    return true;
}

AudioMixerGroup* AudioMixer::FindParameter(std::string_view name) const
{
    for (const auto& [parameter, group] : m_Parameters)
        if (parameter == name)
            return group.get();
    return nullptr;
}

}  // namespace Platform
