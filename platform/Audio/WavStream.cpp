/*
 * Finds the samples inside a WAV file and hands them out piece by piece in the output format.
 * ReadWavLayout walks the file's chunks once and yields a layout, which WavStream::Open takes
 * along with the output format to decide whether an SDL converter is needed. Read then pulls bytes
 * through ReadSource, either straight into the caller's buffer or by way of the converter, and
 * calls Rewind to loop. The read position, the converter's buffered samples and the flushed flag
 * carry over from one Read to the next.
 */
#include "platform/Audio/WavStream.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace Platform {
namespace {

constexpr uint16_t c_Pcm = 1;
constexpr uint16_t c_Float = 3;
constexpr uint16_t c_Extensible = 0xFFFE;
// The source bytes converted per step: small, as it runs on the mixer thread.
constexpr size_t c_ConvertStep = 4096;

// WAV numbers are little-endian, so the loop starts at the last, most significant byte: 44 AC 00
// 00 (hex) gives 0xAC44, which is 44100. Building the value by shifts makes the result independent
// of the host's byte order.
uint32_t Little(const uint8_t* bytes, int size)
{
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

// Maps a WAV encoding tag and sample width to SDL's format. 8-bit WAV samples are unsigned while
// the wider integers are signed; a width without an entry, such as 24 bits, gives nullopt, and
// ReadWavLayout then reports no layout.
std::optional<uint16_t> SdlFormat(uint16_t tag, int bits)
{
    if (tag == c_Float)
        return bits == 32 ? std::optional<uint16_t>(AUDIO_F32LSB) : std::nullopt;
    if (tag != c_Pcm)
        return std::nullopt;
    switch (bits) {
    case 8: return AUDIO_U8;
    case 16: return AUDIO_S16LSB;
    case 32: return AUDIO_S32LSB;
    default: return std::nullopt;
    }
}

}  // namespace

// Bytes of one sample for each channel: 16-bit stereo gives 2 * 16 / 8 = 4.
int WavLayout::FrameBytes() const
{
    return Channels * static_cast<int>(SDL_AUDIO_BITSIZE(Format) / 8);
}

// The division of bytes by frame size is a whole-number one, so only complete frames count; a
// default layout, with no channels or frequency, gives 0 instead of dividing by zero.
double WavLayout::Seconds() const
{
    const int frameBytes = FrameBytes();
    return frameBytes > 0 && Frequency > 0 ? static_cast<double>(DataBytes / frameBytes) / Frequency : 0.0;
}

// Walks the chunks after the 12-byte RIFF header until the first "data" chunk, skipping those it
// does not know. The result is set only there, so a file that ends early, has a malformed "fmt "
// chunk or holds no samples falls through to nullopt, with the file closed on the way out.
std::optional<WavLayout> ReadWavLayout(const std::filesystem::path& file)
{
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (!in)
        return std::nullopt;
    std::optional<WavLayout> result;
    std::array<uint8_t, 12> riff{};
    std::optional<uint16_t> format;
    int channels = 0;
    int frequency = 0;
    if (std::fread(riff.data(), 1, riff.size(), in) == riff.size() && std::memcmp(riff.data(), "RIFF", 4) == 0 &&
        std::memcmp(riff.data() + 8, "WAVE", 4) == 0) {
        // Follows the file position by hand, so that at the "data" chunk it is the place of the
        // first sample.
        uint64_t offset = riff.size();
        std::array<uint8_t, 8> header{};
        while (std::fread(header.data(), 1, header.size(), in) == header.size()) {
            offset += header.size();
            const uint32_t size = Little(header.data() + 4, 4);
            if (std::memcmp(header.data(), "fmt ", 4) == 0) {
                std::array<uint8_t, 40> fmt{};
                // A "fmt " chunk may be 16 bytes or longer; no more than the 40 that the array
                // holds are read, and the rest is skipped below.
                const size_t wanted = std::min<size_t>(size, fmt.size());
                if (size < 16 || std::fread(fmt.data(), 1, wanted, in) != wanted)
                    break;
                uint16_t tag = static_cast<uint16_t>(Little(fmt.data(), 2));
                // The extensible header names the real encoding in its sub-format's first two bytes.
                if (tag == c_Extensible && wanted >= 26)
                    tag = static_cast<uint16_t>(Little(fmt.data() + 24, 2));
                channels = static_cast<int>(Little(fmt.data() + 2, 2));
                frequency = static_cast<int>(Little(fmt.data() + 4, 4));
                format = SdlFormat(tag, static_cast<int>(Little(fmt.data() + 14, 2)));
                // Chunks are padded to an even length that their size field leaves out: a size of
                // 41 skips the 1 byte not read and 1 of padding. Without the padding the next
                // header would be read one byte off.
                if (std::fseek(in, static_cast<long>(size - wanted + (size & 1)), SEEK_CUR) != 0)
                    break;
            } else if (std::memcmp(header.data(), "data", 4) == 0) {
                // The samples can only be interpreted with a format already read, so a "data"
                // chunk ahead of "fmt " gives no layout.
                if (format && channels > 0 && frequency > 0) {
                    WavLayout layout;
                    layout.Frequency = frequency;
                    layout.Format = *format;
                    layout.Channels = channels;
                    layout.DataOffset = offset;
                    // A length past the file's end (a file cut short) counts what is there.
                    std::fseek(in, 0, SEEK_END);
                    const long end = std::ftell(in);
                    const uint64_t present = end > 0 && static_cast<uint64_t>(end) > offset ? end - offset : 0;
                    const uint64_t bytes = std::min<uint64_t>(size, present);
                    // Cuts a trailing partial frame: 1003 bytes of 4-byte frames become 1000.
                    // Looping then returns to the start on a frame boundary, which keeps the
                    // channels in their places.
                    layout.DataBytes = bytes - bytes % static_cast<uint64_t>(layout.FrameBytes());
                    if (layout.DataBytes > 0)
                        result = layout;
                }
                break;
            } else if (std::fseek(in, static_cast<long>(size + (size & 1)), SEEK_CUR) != 0) {
                break;
            }
            offset += size + (size & 1);
        }
    }
    std::fclose(in);
    return result;
}

// The object is created first so that each failing return lets its destructor close whatever was
// opened by then.
std::unique_ptr<WavStream> WavStream::Open(const std::filesystem::path& file, const WavLayout& layout,
                                           int outFrequency, uint16_t outFormat, int outChannels)
{
    std::unique_ptr<WavStream> stream(new WavStream());
    stream->m_Layout = layout;
    stream->m_File = std::fopen(file.c_str(), "rb");
    if (!stream->m_File)
        return nullptr;
    if (layout.Frequency != outFrequency || layout.Format != outFormat || layout.Channels != outChannels) {
        stream->m_Converter = SDL_NewAudioStream(layout.Format, static_cast<Uint8>(layout.Channels), layout.Frequency,
                                                 outFormat, static_cast<Uint8>(outChannels), outFrequency);
        if (!stream->m_Converter)
            return nullptr;
    }
    stream->Rewind();
    return stream;
}

WavStream::~WavStream()
{
    if (m_Converter)
        SDL_FreeAudioStream(m_Converter);
    if (m_File)
        std::fclose(m_File);
}

// Moves only the file position; samples already in the converter stay there and are still played.
void WavStream::Rewind()
{
    m_Position = 0;
    std::fseek(m_File, static_cast<long>(m_Layout.DataOffset), SEEK_SET);
}

// The position never passes DataBytes, so the unsigned subtraction cannot wrap, and chunks that
// follow the samples are never read as sound.
size_t WavStream::ReadSource(uint8_t* buffer, size_t length)
{
    const uint64_t left = m_Layout.DataBytes - m_Position;
    const size_t wanted = static_cast<size_t>(std::min<uint64_t>(length, left));
    if (wanted == 0)
        return 0;
    const size_t got = std::fread(buffer, 1, wanted, m_File);
    m_Position += got;
    if (got < wanted)
        m_Position = m_Layout.DataBytes;  // the file is shorter than it was: the sound ends here
    return got;
}

size_t WavStream::Read(uint8_t* buffer, size_t length, bool loop)
{
    size_t written = 0;
    // Going back to the start twice without a byte read in between: the file no longer reads.
    bool rewound = false;
    if (!m_Converter) {
        while (written < length) {
            const size_t got = ReadSource(buffer + written, length - written);
            written += got;
            if (got > 0) {
                // Any byte read proves that the file still works, so the next end may rewind
                // again; a sound shorter than the buffer can loop several times within one call.
                rewound = false;
                continue;
            }
            if (!loop || rewound)
                break;
            Rewind();
            rewound = true;
        }
        return written;
    }
    std::array<uint8_t, c_ConvertStep> step{};
    // At most 1024 frames per step: larger steps lost samples at the end of a resampled stream (SDL 2.26).
    const size_t frameBytes = static_cast<size_t>(m_Layout.FrameBytes());
    // Feeds the converter whole frames only: 6-byte frames give 4092 bytes, as 4096 is not a
    // multiple of 6, while for 1-byte frames the 1024-frame limit decides.
    const size_t whole = std::min(c_ConvertStep - c_ConvertStep % frameBytes, 1024 * frameBytes);
    while (written < length) {
        // Converted samples are drained before more source is read, which keeps the converter's
        // backlog small. What does not fit in this buffer waits for the next call.
        const int available = SDL_AudioStreamAvailable(m_Converter);
        if (available > 0) {
            const int got = SDL_AudioStreamGet(m_Converter, buffer + written, static_cast<int>(length - written));
            if (got <= 0)
                break;
            written += static_cast<size_t>(got);
            continue;
        }
        // Flushed and nothing left to fetch: the sound is over, and later calls end here too.
        if (m_Flushed)
            break;
        const size_t got = ReadSource(step.data(), whole);
        if (got > 0) {
            SDL_AudioStreamPut(m_Converter, step.data(), static_cast<int>(got));
            rewound = false;
        } else if (loop && !rewound) {
            Rewind();  // the converter carries on across the seam
            rewound = true;
        } else {
            // The converter may hold back the last samples while it waits for more input. Flushing
            // releases them, and the loop goes round again to collect them before it stops.
            SDL_AudioStreamFlush(m_Converter);
            m_Flushed = true;
        }
    }
    return written;
}

}  // namespace Platform
