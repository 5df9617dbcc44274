#include "platform/Audio/MixerChannel.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <string>

#include "platform/Audio/AudioClip.h"
#include "platform/Audio/AudioDevice.h"
#include "platform/Core/Log.h"

namespace Platform {
namespace {

// Shared with the mixer thread, which reads the gain and counts bytes in the channel's effect.
struct ChannelState {
    std::atomic<float> Gain{1.0f};
    std::atomic<uint64_t> MixedBytes{0};
};

// One entry per mixer channel number. Never freed and only appended to, so the address handed to
// the mixer thread stays valid for the life of the process.
ChannelState& StateOf(int channel)
{
    static auto* states = new std::deque<ChannelState>();
    while (static_cast<int>(states->size()) <= channel)
        states->emplace_back();
    return (*states)[static_cast<size_t>(channel)];
}

// Runs on the mixer thread on the channel's own copy of the samples (signed 16-bit, the format
// the device was opened with), before they are mixed with the other channels.
void ApplyGain(int, void* stream, int length, void* data)
{
    auto& state = *static_cast<ChannelState*>(data);
    state.MixedBytes.fetch_add(static_cast<uint64_t>(length), std::memory_order_relaxed);
    const float gain = state.Gain.load(std::memory_order_relaxed);
    if (gain == 1.0f)
        return;
    if (gain <= 0.0f) {
        std::memset(stream, 0, static_cast<size_t>(length));
        return;
    }
    auto* samples = static_cast<int16_t*>(stream);
    const int count = length / static_cast<int>(sizeof(int16_t));
    for (int i = 0; i < count; ++i) {
        const float scaled = std::clamp(samples[i] * gain, -32768.0f, 32767.0f);
        samples[i] = static_cast<int16_t>(std::lrint(scaled));
    }
}

bool DeviceOpen() { return AudioDevice::Get().IsOpen(); }

}  // namespace

MixerChannel::~MixerChannel()
{
    if (m_Channel >= 0 && DeviceOpen()) {
        Mix_UnregisterAllEffects(m_Channel);
        AudioDevice::Get().ReleaseChannel(m_Channel);
    }
}

void MixerChannel::Play(const std::shared_ptr<AudioClip>& clip, bool loop, float gain)
{
    Stop();
    if (!clip || !DeviceOpen())
        return;
    if (m_Channel < 0)
        m_Channel = AudioDevice::Get().AcquireChannel();
    if (m_Channel < 0)
        return;

    ChannelState& state = StateOf(m_Channel);
    state.MixedBytes.store(0, std::memory_order_relaxed);
    state.Gain.store(std::max(gain, 0.0f), std::memory_order_relaxed);
    // The channel is halted, so nothing mixes it while its effect is set up.
    Mix_UnregisterAllEffects(m_Channel);
    Mix_RegisterEffect(m_Channel, ApplyGain, nullptr, &state);
    Mix_Resume(m_Channel);
    Mix_Volume(m_Channel, MIX_MAX_VOLUME);
    if (Mix_PlayChannel(m_Channel, clip->NativeChunk(), loop ? -1 : 0) < 0) {
        Mix_UnregisterAllEffects(m_Channel);
        Log::Warning(std::string("A sound could not be started: ") + Mix_GetError());
        return;
    }
    m_Clip = clip;
}

void MixerChannel::Stop()
{
    if (m_Channel >= 0 && DeviceOpen()) {
        // Halting a playing channel drops its effect; one that already ended has none left.
        Mix_HaltChannel(m_Channel);
        Mix_UnregisterAllEffects(m_Channel);
    }
    m_Clip.reset();
}

void MixerChannel::Pause()
{
    if (m_Channel < 0 || !DeviceOpen())
        return;
    // The mixer keeps the tick of the pause as its paused flag, so a pause at tick 0 (just after
    // SDL started) would not hold.
    while (SDL_GetTicks() == 0)
        SDL_Delay(1);
    Mix_Pause(m_Channel);
}

void MixerChannel::Resume()
{
    if (m_Channel >= 0 && DeviceOpen())
        Mix_Resume(m_Channel);
}

bool MixerChannel::IsPlaying() const
{
    return m_Clip && m_Channel >= 0 && DeviceOpen() && Mix_Playing(m_Channel) != 0;
}

void MixerChannel::SetGain(float gain)
{
    if (m_Channel >= 0)
        StateOf(m_Channel).Gain.store(std::max(gain, 0.0f), std::memory_order_relaxed);
}

double MixerChannel::MixedSeconds() const
{
    if (m_Channel < 0 || !DeviceOpen())
        return 0.0;
    return static_cast<double>(StateOf(m_Channel).MixedBytes.load(std::memory_order_relaxed)) /
           AudioDevice::Get().BytesPerSecond();
}

}  // namespace Platform
