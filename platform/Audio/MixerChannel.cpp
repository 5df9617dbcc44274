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
#include <vector>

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

// What a streamed clip's channel plays: one mixing pass of silence, looping, which the stream's
// effect overwrites with the sound.
Mix_Chunk* SilentChunk()
{
    static std::vector<uint8_t>* silence = new std::vector<uint8_t>(4096, 0);
    static Mix_Chunk* chunk = Mix_QuickLoad_RAW(silence->data(), static_cast<Uint32>(silence->size()));
    return chunk;
}

}  // namespace

// A streamed clip's playing position, shared with the mixer thread while the channel plays it.
struct StreamPlayback {
    std::unique_ptr<WavStream> Stream;
    bool Loop = false;
    std::atomic<bool> Ended{false};
};

namespace {

// Runs on the mixer thread before the gain: the next samples of the stream, silence once it ended.
void FillFromStream(int, void* stream, int length, void* data)
{
    auto& streaming = *static_cast<StreamPlayback*>(data);
    auto* bytes = static_cast<uint8_t*>(stream);
    size_t written = 0;
    if (!streaming.Ended.load(std::memory_order_relaxed))
        written = streaming.Stream->Read(bytes, static_cast<size_t>(length), streaming.Loop);
    if (written < static_cast<size_t>(length)) {
        std::memset(bytes + written, 0, static_cast<size_t>(length) - written);
        streaming.Ended.store(true, std::memory_order_relaxed);
    }
}

}  // namespace

MixerChannel::MixerChannel() = default;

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

    Mix_Chunk* chunk = clip->NativeChunk();
    if (clip->IsStreamed()) {
        m_Streaming = std::make_unique<StreamPlayback>();
        m_Streaming->Stream = clip->OpenStream();
        m_Streaming->Loop = loop;
        if (!m_Streaming->Stream) {
            m_Streaming.reset();
            Log::Warning("A streamed sound could not be started: its file no longer opens");
            return;
        }
        chunk = SilentChunk();
    }

    ChannelState& state = StateOf(m_Channel);
    state.MixedBytes.store(0, std::memory_order_relaxed);
    state.Gain.store(std::max(gain, 0.0f), std::memory_order_relaxed);
    // The channel is halted, so nothing mixes it while its effects are set up; they run in this order.
    Mix_UnregisterAllEffects(m_Channel);
    if (m_Streaming)
        Mix_RegisterEffect(m_Channel, FillFromStream, nullptr, m_Streaming.get());
    Mix_RegisterEffect(m_Channel, ApplyGain, nullptr, &state);
    Mix_Resume(m_Channel);
    Mix_Volume(m_Channel, MIX_MAX_VOLUME);
    if (Mix_PlayChannel(m_Channel, chunk, loop || m_Streaming ? -1 : 0) < 0) {
        Mix_UnregisterAllEffects(m_Channel);
        m_Streaming.reset();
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
    // Halted under the mixer's lock: its thread no longer reads the stream.
    m_Streaming.reset();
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
    return m_Clip && m_Channel >= 0 && DeviceOpen() && Mix_Playing(m_Channel) != 0 &&
           !(m_Streaming && m_Streaming->Ended.load(std::memory_order_relaxed));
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
