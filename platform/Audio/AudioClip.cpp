/*
 * Makes clips in two forms: samples decoded whole into a mixer chunk, or a file path with a WAV
 * layout from which each OpenStream call makes a separate stream. Both need the mixer open,
 * because its output format decides what the samples are converted to. OpenStreamed falls back to
 * Decode when the file yields no WAV layout.
 */
#include "platform/Audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <stdexcept>
#include <string>

#include "platform/Assets/FileBytes.h"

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
    // The 1 hands the stream to the mixer, which closes it on failure too, so no path here frees
    // it.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, 1);
    if (!chunk)
        throw std::runtime_error(std::string("Cannot decode audio: ") + Mix_GetError());
    // The chunk is already in the output format, so its size gives the length: at 44100 Hz, 2
    // channels and 2 bytes a sample, a second takes 176400 bytes and a chunk of 352800 lasts 2
    // seconds.
    const double bytesPerSecond = static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    return std::shared_ptr<AudioClip>(new AudioClip(chunk, static_cast<float>(chunk->alen / bytesPerSecond)));
}

std::shared_ptr<AudioClip> AudioClip::OpenStreamed(const std::filesystem::path& file)
{
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0)
        throw std::runtime_error("Cannot open audio: the audio output is closed");
    if (std::optional<WavLayout> layout = ReadWavLayout(file)) {
        std::shared_ptr<AudioClip> clip(new AudioClip(nullptr, static_cast<float>(layout->Seconds())));
        clip->m_File = file;
        clip->m_Layout = layout;
        // Proves now that the file opens and converts, rather than at the first play.
        if (!clip->OpenStream())
            throw std::runtime_error("Cannot stream audio from " + file.string() + ": " + SDL_GetError());
        return clip;
    }
    std::vector<uint8_t> bytes;
    std::string error;
    if (!ReadFileBytes(file, bytes, error))
        throw std::runtime_error(error);
    return Decode(bytes);
}

std::unique_ptr<WavStream> AudioClip::OpenStream() const
{
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // The layout is present only in streamed clips, so a clip decoded whole yields null here.
    if (!m_Layout || Mix_QuerySpec(&frequency, &format, &channels) == 0)
        return nullptr;
    return WavStream::Open(m_File, *m_Layout, frequency, format, channels);
}

AudioClip::~AudioClip()
{
    // Halts any channel still playing these samples before they are freed.
    if (m_Chunk)
        Mix_FreeChunk(m_Chunk);
}

uint32_t AudioClip::ByteCount() const { return m_Chunk ? m_Chunk->alen : 0; }

}  // namespace Platform
