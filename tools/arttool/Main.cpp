// The art tool: draws every picture the art manifests name into a second asset root, so that
// each resource path the game uses exists as a PNG. Run by the build whenever a manifest or the
// tool changes:
//   oskelt-arttool --out DIR [--stamp FILE] [--font FILE] MANIFEST.json...
// The stamp lists what was written; pictures an earlier run wrote that no manifest names any
// more are removed, so that the root holds exactly what the manifests describe.

#include "tools/arttool/Manifest.h"
#include "tools/arttool/Painters.h"

#include "platform/Render/Png.h"
#include "platform/Text/SystemFonts.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Options {
    fs::path Out;
    fs::path Stamp;
    std::string Font;
    int FaceIndex = 0;
    std::vector<fs::path> Manifests;
};

Options ParseArguments(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                throw std::runtime_error(argument + " needs a value");
            return argv[++i];
        };
        if (argument == "--out")
            options.Out = value();
        else if (argument == "--stamp")
            options.Stamp = value();
        else if (argument == "--font")
            options.Font = value();
        else if (argument.starts_with("--"))
            throw std::runtime_error("unknown option " + argument);
        else
            options.Manifests.emplace_back(argument);
    }
    if (options.Out.empty() || options.Manifests.empty())
        throw std::runtime_error("usage: oskelt-arttool --out DIR [--stamp FILE] [--font FILE] MANIFEST.json...");
    if (options.Font.empty()) {
        const Platform::FontFileLocation font = Platform::BuiltInCjkFontLocation();
        options.Font = font.Path;
        options.FaceIndex = font.FaceIndex;
    }
    return options;
}

void WritePng(const fs::path& file, const ArtTool::Canvas& canvas)
{
    const std::vector<uint8_t> bytes = Platform::Png::Encode(canvas.Width(), canvas.Height(), 4, canvas.Pixels(),
                                                                Platform::PngEncoding::Package);
    fs::create_directories(file.parent_path());
    const fs::path temporary = file.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out)
            throw std::runtime_error("cannot write " + file.string());
    }
    fs::rename(temporary, file);
}

std::set<std::string> ReadStamp(const fs::path& stamp)
{
    std::set<std::string> paths;
    std::ifstream in(stamp);
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            paths.insert(line);
    return paths;
}

// Removes pictures an earlier run made that are no longer named, and folders left empty.
void RemoveStale(const fs::path& out, const std::set<std::string>& before, const std::set<std::string>& now)
{
    for (const std::string& path : before) {
        if (now.contains(path) || path.find("..") != std::string::npos)
            continue;
        std::error_code ignored;
        fs::path file = out / fs::u8path(path + ".png");
        fs::remove(file, ignored);
        for (fs::path folder = file.parent_path(); folder != out && fs::is_empty(folder, ignored); folder = folder.parent_path())
            fs::remove(folder, ignored);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        const Options options = ParseArguments(argc, argv);
        const auto started = std::chrono::steady_clock::now();
        const ArtTool::Manifest manifest = ArtTool::LoadManifest(options.Manifests);

        // Largest pictures first, so that no thread is left with a big one at the end.
        std::vector<const ArtTool::ArtEntry*> order;
        for (const ArtTool::ArtEntry& entry : manifest.Entries)
            order.push_back(&entry);
        std::stable_sort(order.begin(), order.end(), [](const auto* a, const auto* b) {
            return static_cast<long>(a->Width) * a->Height > static_cast<long>(b->Width) * b->Height;
        });

        std::atomic<size_t> next{0};
        std::mutex errorLock;
        std::string error;
        const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 6u);
        std::vector<std::thread> workers;
        for (unsigned t = 0; t < threads; ++t)
            workers.emplace_back([&] {
                try {
                    ArtTool::TextPainter text(options.Font, options.FaceIndex);
                    for (size_t i = next++; i < order.size(); i = next++) {
                        for (const auto& [path, canvas] : ArtTool::PaintEntry(*order[i], manifest, text))
                            WritePng(options.Out / fs::u8path(path + ".png"), canvas);
                        std::lock_guard lock(errorLock);
                        if (!error.empty())
                            return;
                    }
                } catch (const std::exception& failure) {
                    std::lock_guard lock(errorLock);
                    if (error.empty())
                        error = failure.what();
                    next = order.size();
                }
            });
        for (std::thread& worker : workers)
            worker.join();
        if (!error.empty())
            throw std::runtime_error(error);

        std::set<std::string> produced;
        for (const ArtTool::ArtEntry& entry : manifest.Entries)
            for (const std::string& path : ArtTool::ProducedPaths(entry))
                produced.insert(path);
        if (!options.Stamp.empty()) {
            RemoveStale(options.Out, ReadStamp(options.Stamp), produced);
            std::ofstream stamp(options.Stamp, std::ios::trunc);
            for (const std::string& path : produced)
                stamp << path << '\n';
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::printf("oskelt-arttool: %zu pictures in %.1f s\n", produced.size(), seconds);
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "oskelt-arttool: %s\n", failure.what());
        return 1;
    }
}

// Under LeakSanitizer: fontconfig keeps its configuration until the process ends; not ours to free.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}
