#pragma once
// The one audio output of the process: SDL2_mixer, opened once on first use (main thread), with
// Ogg Vorbis and WAV decoding. Every sound is a whole decoded clip on a mixer channel of its own,
// so any number of long sounds can play and cross-fade at once.
//
// When no device opens (no sound card, no sound server) the output falls back to SDL's dummy
// driver: silent, but sounds still play and end in real time. Only if even that fails does the
// device stay closed; then clips do not decode and nothing plays. Tests run on the dummy driver
// (SDL_AUDIODRIVER=dummy).

#include <string>
#include <vector>

namespace Platform {

class AudioDevice {
public:
    /// The device, opened on first use. Main thread only.
    static AudioDevice& Get();
    /// Halts every channel and closes the mixer for good; call before SDL_Quit. Later uses find
    /// the device closed.
    static void Shutdown();

    /// True while sound can play (on a real device or the dummy driver).
    bool IsOpen() const { return m_Open; }
    /// The SDL audio driver in use ("dummy" when silent), or "" when closed.
    const std::string& DriverName() const { return m_DriverName; }
    /// Output samples per second.
    int Frequency() const { return m_Frequency; }
    /// Output channels (2: stereo).
    int OutputChannels() const { return m_OutputChannels; }
    /// Bytes of one second of output in the mixer's format.
    double BytesPerSecond() const;

    /// Reserves a mixer channel for one player until released; -1 when the device is closed.
    int AcquireChannel();
    /// Halts a reserved channel and returns it to the free ones.
    void ReleaseChannel(int channel);

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

private:
    AudioDevice() = default;
    void Open();
    bool TryOpen();
    void Close();

    bool m_Open = false;
    bool m_Attempted = false;  // opening is tried once per process
    std::string m_DriverName;
    int m_Frequency = 0;
    int m_OutputChannels = 0;
    int m_BytesPerSample = 0;
    int m_AllocatedChannels = 0;
    std::vector<int> m_FreeChannels;  // the lowest number is handed out first
};

}  // namespace Platform
