/*
 * Checks where ScriptManager gets a script from: a registered class comes first, then a text
 * resource in the package's Script folder, and an unknown name is an error. The fixture writes the
 * text files and hands the manager a store that reads them; the tests then register classes or ask
 * for names and compare the commands they get back. Command objects are compared by address,
 * because every request must build its own.
 */
#include "game/Managers/Static/ScriptManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/Managers/ServicesTestSupport.h"
#include "game/VNCore/Command/ControlFlow/Label.h"
#include "game/VNCore/Command/__Base__/CommandBase.h"
#include "game/VNCore/VNScriptTool/ScriptConverter.h"
#include "game/VNScripts/IGetCommands.h"
#include "platform/Assets/AssetStore.h"

using namespace Oskelt;
using ServicesTest::WriteFile;

namespace {

// The smallest possible command: it does nothing and only carries a text by which a test can
// recognise it.
class Step : public CommandBase {
public:
    explicit Step(std::string text = {}) : Text(std::move(text)) {}
    void Execute() override {}
    std::string Text;
};

// Makes new Step objects on every call, which the test for fresh commands relies on.
class TwoSteps : public IGetCommands {
public:
    CommandList GetCommands() override { return {std::make_shared<Step>("a"), std::make_shared<Step>("b")}; }
};

class Scripts : public ServicesTest::ServicesFixture {
protected:
    Scripts()
    {
        // Mixes both kinds of line ending and puts a line that is no command between two labels.
        // Reading it must give 2 commands, not 3.
        WriteFile(Folder.Root / "package" / "Script" / "Side.txt",
                  "Oskelt.Gameplay.Command.Label:开始,\r\nnot a command\nOskelt.Gameplay.Command.Label:结束,\n");
        // Has the same name as the class registered in the first test, so a wrong order of lookup
        // would show.
        WriteFile(Folder.Root / "package" / "Script" / "E01.txt", "Oskelt.Gameplay.Command.Label:never read,\n");
        WriteFile(Folder.Root / "package" / "Script" / "Bad.txt", "Oskelt.Gameplay.Command.NoSuchThing:1\n");
        Store.emplace(std::vector<std::filesystem::path>{Folder.Root / "package"});
        ScriptManager::UseAssetStore(&*Store);
    }

    std::optional<Platform::AssetStore> Store;
};

// Returns an empty text when nothing is thrown, so a missing error fails the comparison in the
// caller.
std::string MessageOf(const std::string& name)
{
    try {
        ScriptManager::GetScript(name);
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

}  // namespace

TEST_F(Scripts, ARegisteredScriptBuildsFreshCommandsOnEveryRequest)
{
    ScriptManager::RegisterScript(std::make_shared<TwoSteps>(), "E01");
    const auto first = ScriptManager::GetScript("E01");
    const auto second = ScriptManager::GetScript("E01");
    EXPECT_EQ(first->Name, "E01");
    ASSERT_EQ(first->CommandList.size(), 2u);
    ASSERT_EQ(second->CommandList.size(), 2u);
    // Both scripts are still held, so different addresses mean different command objects.
    EXPECT_NE(first->CommandList[0], second->CommandList[0]);
    EXPECT_EQ(static_cast<Step&>(*second->CommandList[1]).Text, "b");  // not the text resource "E01"
}

TEST_F(Scripts, OtherNamesAreReadFromTheirTextResource)
{
    const auto script = ScriptManager::GetScript("Side");
    EXPECT_EQ(script->Name, "Side");
    ASSERT_EQ(script->CommandList.size(), 2u);
    const auto* last = dynamic_cast<const Label*>(script->CommandList[1].get());
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->LabelName, "结束");
    EXPECT_NE(ScriptManager::GetScript("Side")->CommandList[0], script->CommandList[0]);
    // A line shaped like a command but naming an unknown one is an error, unlike the plain text
    // skipped in Side.
    EXPECT_THROW(ScriptManager::GetScript("Bad"), ScriptFormatError);
}

TEST_F(Scripts, UnknownNamesAreNotFound)
{
    EXPECT_EQ(MessageOf("E09"), "Script not found: E09");
    // The path would lead back to the existing Side.txt, yet it counts as unknown.
    EXPECT_EQ(MessageOf("../Script/Side"), "Script not found: ../Script/Side");
}

TEST_F(Scripts, ANullNameRegistersUnderTheClassName)
{
    ScriptManager::RegisterScript(std::make_shared<TwoSteps>(), nullptr);
    // The name is the bare class name, without its namespace.
    EXPECT_EQ(ScriptManager::GetScript("TwoSteps")->CommandList.size(), 2u);
}
