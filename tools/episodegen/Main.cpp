// episodegen: turns an episode's stage file and text file into C++ construction code.
//
//   episodegen --name Episode01 --stage Episode01.stage --text Episode01.text
//              --commands game/VNCore/Command --include-root . --out-dir build/generated/VNScripts
//
// writes <out-dir>/<name>Commands.h and <name>Commands.cpp. Any fault in the two files stops it
// with "file:line: message" and exit code 1, leaving no output behind, so the build fails there.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>

#include "tools/episodegen/CodeWriter.h"
#include "tools/episodegen/CommandHeaders.h"
#include "tools/episodegen/StageFile.h"
#include "tools/episodegen/StoryTexts.h"
#include "tools/episodegen/TextFile.h"

namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string> ReadOptions(int argc, char** argv)
{
    static const char* const required[] = {"--name", "--stage", "--text", "--commands", "--include-root", "--out-dir"};
    std::map<std::string, std::string> options;
    for (int i = 1; i < argc; i += 2) {
        if (i + 1 >= argc)
            throw std::runtime_error(std::string("option ") + argv[i] + " has no value");
        options[argv[i]] = argv[i + 1];
    }
    for (const char* name : required)
        if (!options.contains(name))
            throw std::runtime_error(std::string("missing option ") + name);
    return options;
}

// Writes beside the target and renames over it, so a failed run never leaves half a file.
void WriteFile(const fs::path& path, const std::string& content)
{
    const fs::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << content;
        if (!out.flush())
            throw std::runtime_error(temporary.string() + ": cannot be written");
    }
    fs::rename(temporary, path);
}

}  // namespace

int main(int argc, char** argv)
{
    fs::path header, source;
    try {
        const std::map<std::string, std::string> options = ReadOptions(argc, argv);
        const std::string name = options.at("--name");
        const fs::path outDir = options.at("--out-dir");
        header = outDir / (name + "Commands.h");
        source = outDir / (name + "Commands.cpp");

        const EpisodeGen::SourceFiles files{options.at("--stage"), options.at("--text")};
        const auto commands = EpisodeGen::ReadStageFile(files.StagePath);
        const auto texts = EpisodeGen::ReadTextFile(files.TextPath);
        const auto fields = EpisodeGen::JoinStoryTexts(files, commands, texts);
        const auto headers = EpisodeGen::FindCommandHeaders(options.at("--commands"), options.at("--include-root"));
        const EpisodeGen::GeneratedCode code =
            EpisodeGen::WriteEpisodeCode({name, files.StagePath, &commands, &fields, &headers});

        fs::create_directories(outDir);
        WriteFile(header, code.Header);
        WriteFile(source, code.Source);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        std::error_code ignored;
        if (!header.empty())
            fs::remove(header, ignored);
        if (!source.empty())
            fs::remove(source, ignored);
        return 1;
    }
}
