#include "platform/Audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <stdexcept>
#include <string>

namespace Platform {

std::shared_ptr<AudioClip> AudioClip::Decode(std::span<const uint8_t> bytes)
{
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0)
        throw std::runtime_error("Cannot decode audio: the audio output is closed");
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream)
        throw std::runtime_error(std::string("Cannot decode audio: ") + SDL_GetError());
    Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, 1);
    if (!chunk)
        throw std::runtime_error(std::string("Cannot decode audio: ") + Mix_GetError());
    const double bytesPerSecond = static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    return std::shared_ptr<AudioClip>(new AudioClip(chunk, static_cast<float>(chunk->alen / bytesPerSecond)));
}

AudioClip::~AudioClip()
{
    // Halts any channel still playing these samples before they are freed.
    Mix_FreeChunk(m_Chunk);
}

uint32_t AudioClip::ByteCount() const { return m_Chunk->alen; }

}  // namespace Platform
