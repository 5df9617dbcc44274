#pragma once
// A fresh data folder per test: every game service starts as on a first start, pointed at a
// temporary folder that is removed afterwards; log lines are captured.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Support/LogCapture.h"
#include "Support/TempFolder.h"
#include "game/Managers/GameServices.h"

namespace ServicesTest {

inline std::string ReadFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::filesystem::path& file, const std::string& text)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

/// A temporary persistent data folder with every service reset onto it.
class TempDataFolder {
public:
    TempDataFolder() { Oskelt::ResetGameServices(Root); }
    ~TempDataFolder() { Oskelt::ResetGameServices(); }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    /// The data folder ".PleaseDoNotModify".
    std::filesystem::path Data() const { return Root / ".PleaseDoNotModify"; }

private:
    TestSupport::TempFolder m_Folder;  // declared first: made before Root is read, removed last

public:
    const std::filesystem::path Root = m_Folder.Path;
};

/// Base of the services tests: a fresh data folder and the log captured.
class ServicesFixture : public testing::Test {
protected:
    TempDataFolder Folder;
    TestSupport::LogCapture Log;
};

}  // namespace ServicesTest
