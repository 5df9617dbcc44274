// The music tool: composes and synthesises the looping background music the episodes name and
// writes each piece as "BGM/<name>.wav" (44.1 kHz, stereo, 16-bit) into the generated asset root:
//   oskelt-musictool --out DIR [--stamp FILE]

#include "tools/musictool/Pieces.h"
#include "tools/musictool/WavFile.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int c_SampleRate = 44100;

// Each call owns its LoopBuffer and writes a file named after the piece, so calls can run in
// parallel as long as the piece names differ.
void Render(const MusicTool::Piece& piece, const std::filesystem::path& out)
{
    // Length() is in seconds: 12 bars at 120 BPM give 12 * 4 * 60 / 120 = 24 s, or 1058400 frames.
    MusicTool::LoopBuffer loop(static_cast<int>(std::lround(piece.Length() * c_SampleRate)), c_SampleRate);
    for (const MusicTool::Note& note : piece.Notes)
        loop.Add(note);
    // The echo copies the mix as it stands, so it has to follow the last Add.
    if (piece.EchoSeconds > 0)
        loop.Echo(piece.EchoSeconds, piece.EchoLevel, 3);
    const std::vector<int16_t> pcm = loop.ToPcm(0.8f);
    // u8path reads the name as UTF-8 whatever the platform's narrow encoding, which matters
    // because the piece names are not ASCII.
    MusicTool::WriteWav(out / std::filesystem::u8path(piece.Name + ".wav"), pcm, 2, c_SampleRate);
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        std::filesystem::path out, stamp;
        for (int i = 1; i < argc; ++i) {
            const std::string argument = argv[i];
            // An option given last, without a value, falls through to the usage error.
            if ((argument == "--out" || argument == "--stamp") && i + 1 < argc)
                (argument == "--out" ? out : stamp) = argv[++i];
            else
                throw std::runtime_error("usage: oskelt-musictool --out DIR [--stamp FILE]");
        }
        if (out.empty())
            throw std::runtime_error("usage: oskelt-musictool --out DIR [--stamp FILE]");
        const auto started = std::chrono::steady_clock::now();
        std::filesystem::create_directories(out);
        const std::vector<MusicTool::Piece> pieces = MusicTool::ComposeAll();
        std::mutex lock;
        std::string error;
        std::vector<std::thread> workers;
        for (const MusicTool::Piece& piece : pieces)
            workers.emplace_back([&, piece = &piece] {
                // An exception leaving a thread function would end the process through
                // std::terminate, so the message is kept for main to throw again after the joins.
                // If several pieces fail, the last message stored wins.
                try {
                    Render(*piece, out);
                } catch (const std::exception& failure) {
                    std::lock_guard guard(lock);
                    error = failure.what();
                }
            });
        for (std::thread& worker : workers)
            worker.join();
        if (!error.empty())
            throw std::runtime_error(error);
        // Reached only after every worker has been joined without an error, so a failed render
        // leaves an existing stamp untouched.
        if (!stamp.empty()) {
            std::ofstream file(stamp, std::ios::trunc);
            for (const MusicTool::Piece& piece : pieces)
                file << "BGM/" << piece.Name << '\n';
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::printf("oskelt-musictool: %zu pieces in %.1f s\n", pieces.size(), seconds);
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "oskelt-musictool: %s\n", failure.what());
        return 1;
    }
}
