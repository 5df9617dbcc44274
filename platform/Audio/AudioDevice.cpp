/*
 * Opens the SDL mixer once, falling back to a silent driver, and lends out its channels by number.
 * Get triggers the single attempt; Open tries the normal driver and then the dummy one through
 * TryOpen, which also fills the free channel list. After Close the attempt still counts as made,
 * so the device stays closed and channel requests return -1.
 */
#include "platform/Audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "platform/Core/Log.h"
#include "platform/Strings/Numbers.h"

namespace Platform {
namespace {

constexpr int c_Frequency = 44100;
constexpr int c_OutputChannels = 2;
// Sample frames per mixing pass: about 23 ms at 44.1 kHz, short enough for button sounds.
constexpr int c_BufferFrames = 1024;
constexpr int c_FirstChannelCount = 16;

}  // namespace

AudioDevice& AudioDevice::Get()
{
    // Never destroyed: the mixer thread may still read channel state while the process exits.
    static AudioDevice* device = new AudioDevice();
    if (!device->m_Attempted)
        device->Open();
    return *device;
}

void AudioDevice::Shutdown()
{
    AudioDevice& device = Get();
    device.Close();
}

double AudioDevice::BytesPerSecond() const
{
    return static_cast<double>(m_Frequency) * m_OutputChannels * m_BytesPerSample;
}

void AudioDevice::Open()
{
    // Set before trying, so a failed opening is not repeated at each Get.
    m_Attempted = true;
    // A missing Ogg decoder is only logged, since WAV sounds can play without it.
    const int formats = Mix_Init(MIX_INIT_OGG);
    if ((formats & MIX_INIT_OGG) == 0)
        Log::Warning(std::string("Ogg Vorbis audio cannot be decoded: ") + Mix_GetError());
    if (TryOpen())
        return;

    Log::Warning(std::string("No audio device could be opened (") + Mix_GetError() + "); sound is off");
    // Override priority is needed to win over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (TryOpen())
        return;
    Log::Error(std::string("The audio output could not be opened even silently (") + Mix_GetError() +
               "); nothing will play");
}

bool AudioDevice::TryOpen()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    // No format changes allowed: SDL converts to the device, and the mixer's own format is known.
    if (Mix_OpenAudioDevice(c_Frequency, AUDIO_S16SYS, c_OutputChannels, c_BufferFrames, nullptr, 0) != 0) {
        // Undoes the init above, so that the second try starts the audio subsystem afresh and
        // picks up the dummy driver hint.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // Read back from the mixer rather than copied from the constants, so the byte rate follows the
    // real format: 44100 * 2 * 2 = 176400 bytes a second.
    Mix_QuerySpec(&frequency, &format, &channels);
    m_Frequency = frequency;
    m_OutputChannels = channels;
    m_BytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    const char* driver = SDL_GetCurrentAudioDriver();
    m_DriverName = driver ? driver : "";
    m_AllocatedChannels = Mix_AllocateChannels(c_FirstChannelCount);
    m_FreeChannels.clear();
    for (int channel = 0; channel < m_AllocatedChannels; ++channel)
        m_FreeChannels.push_back(channel);
    m_Open = true;
    Log::Info("Audio output: driver " + m_DriverName + ", " + FormatInt(m_Frequency) + " Hz, " +
              FormatInt(m_OutputChannels) + " channels");
    return true;
}

void AudioDevice::Close()
{
    if (!m_Open)
        return;
    // Channels stop before the mixer closes, and the mixer closes before the audio subsystem it
    // runs on.
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    Mix_Quit();
    m_Open = false;
    m_DriverName.clear();
    m_FreeChannels.clear();
    m_AllocatedChannels = 0;
}

int AudioDevice::AcquireChannel()
{
    if (!m_Open)
        return -1;
    if (m_FreeChannels.empty()) {
        // Players are few and long-lived, so doubling keeps reallocations rare.
        const int wanted = std::max(c_FirstChannelCount, m_AllocatedChannels * 2);
        // With all 16 channels taken this asks for 32, and numbers 16 to 31 join the free list.
        // Existing numbers stay valid for the players holding them.
        const int allocated = Mix_AllocateChannels(wanted);
        for (int channel = m_AllocatedChannels; channel < allocated; ++channel)
            m_FreeChannels.push_back(channel);
        m_AllocatedChannels = allocated;
        if (m_FreeChannels.empty())
            return -1;
    }
    auto lowest = std::min_element(m_FreeChannels.begin(), m_FreeChannels.end());
    const int channel = *lowest;
    m_FreeChannels.erase(lowest);
    return channel;
}

void AudioDevice::ReleaseChannel(int channel)
{
    // Players that outlive the device may still release their channel; after Close that does
    // nothing.
    if (!m_Open || channel < 0 || channel >= m_AllocatedChannels)
        return;
    Mix_HaltChannel(channel);
    // Release once per acquire: the number is added without checking whether it is already listed.
    m_FreeChannels.push_back(channel);
}

}  // namespace Platform
