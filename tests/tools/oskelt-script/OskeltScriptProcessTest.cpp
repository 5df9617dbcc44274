// The oskelt-script program run as a developer runs it: its output, its files and its exit codes.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/ToolTestSupport.h"

// Starts the built program as a separate process and checks what a caller can see: exit code,
// standard output, standard error and written files. RunTool catches both streams in files of the
// test's folder, waits for the program to end and returns all three results as an Outcome. The
// fixture writes one small script there before each test, and the tests pass it to the program's
// commands. The environment declared here is handed on to the program unchanged.
extern char** environ;

namespace {

struct Outcome {
    // Stays -1 when the program could not be started or was ended by a signal, so it matches none
    // of the exit codes the tests expect.
    int ExitCode = -1;
    std::string Output;
    std::string Errors;
};

// Runs the tool with `arguments`, its output and error streams caught in files of `folder`.
Outcome RunTool(const std::filesystem::path& folder, const std::vector<std::string>& arguments)
{
    const std::string outPath = (folder / "stdout").string();
    const std::string errPath = (folder / "stderr").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // With no input to read, the program meets the end of the file at once instead of waiting on a
    // terminal.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // Truncating lets one test run the tool several times in the same folder without old output
    // showing up in a later result.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> all{OSKELT_SCRIPT_TOOL};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // Taken only after the list is complete, because adding to it could move the strings and leave
    // these pointers dangling.
    for (std::string& argument : all)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    Outcome outcome;
    pid_t child = 0;
    // The path is used as it stands, without a PATH search. Failure comes back as the return
    // value, not as -1 with errno.
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return outcome;
    int status = 0;
    // A signal can interrupt the wait before the program ends, so the wait is repeated.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    outcome.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Read only after the program has ended, when its output is complete.
    outcome.Output = TestSupport::ReadText(outPath);
    outcome.Errors = TestSupport::ReadText(errPath);
    return outcome;
}

class OskeltScriptProcessTest : public testing::Test {
protected:
    void SetUp() override
    {
        Script = Folder.Path / "场景.txt";
        // A small script with the awkward parts together: CRLF line ends, a comment line, empty
        // arguments, a pose tag, an escaped comma written "~,", a quote and a backslash.
        TestSupport::WriteText(Script,
                               "Oskelt.Gameplay.Command.Wait:2,true,false,\r\n"
                               "# 注释行\r\n"
                               "Oskelt.Gameplay.Command.Say:,,,Corvel,早<pose=笑>~,好\"\\,,,,,\r\n");
    }

    TestSupport::TempFolder Folder;
    std::filesystem::path Script;
};

TEST_F(OskeltScriptProcessTest, ListAndCodePrintAScriptTextFilesCommands)
{
    const Outcome list = RunTool(Folder.Path, {"list", Script.string()});
    EXPECT_EQ(list.ExitCode, 0) << list.Errors;
    // The list shows the text as stored, with "~," and the empty fields kept, while the code below
    // turns "~," into a comma, escapes the quote and backslash and leaves empty text fields out.
    // Empty flags come out as true.
    EXPECT_EQ(list.Output,
              "Wait,Duration=2,CanSkip=True,WaitInput=False,Index=-1\n"
              "Say,WaitInput=True,CanSkip=True,CleanDialogBox=True,Name=Corvel,Content=早<pose=笑>~,好\"\\,"
              "OverrideCharacterID=,VNSceneKey=,VNCharacterKey=,Pose=,Index=-1\n");
    EXPECT_EQ(list.Errors, "");

    const Outcome code = RunTool(Folder.Path, {"code", Script.string()});
    EXPECT_EQ(code.ExitCode, 0) << code.Errors;
    EXPECT_EQ(code.Output,
              "cl.Add(new Wait() {Duration = 2f, CanSkip = true, WaitInput = false, Index = -1});\n"
              "cl.Add(new Say() {WaitInput = true, CanSkip = true, CleanDialogBox = true, Name = \"Corvel\", "
              "Content = \"早<pose=笑>,好\\\"\\\\\", Index = -1});\n");
}

TEST_F(OskeltScriptProcessTest, DialogueWritesTheConvertersThreeFiles)
{
    // The test does not create this folder, so the tool has to.
    const std::filesystem::path out = Folder.Path / "对白";
    const Outcome outcome = RunTool(Folder.Path, {"dialogue", Script.string(), "--out", out.string()});
    EXPECT_EQ(outcome.ExitCode, 0) << outcome.Errors;
    // The same line in three forms, each without its pose tag: the voice file name also drops the
    // quote and backslash, the code escapes them, and the CSV keeps them as they are.
    EXPECT_EQ(TestSupport::ReadText(out / "VoiceFileName.txt"), "早,好\n");
    EXPECT_EQ(TestSupport::ReadText(out / "Code.txt"), "cl.Add(new Say(){Name=\"Corvel\",Content=\"早,好\\\"\\\\\"});\n");
    EXPECT_EQ(TestSupport::ReadText(out / "CSV.csv"), "Corvel,早,好\"\\\n");
}

TEST_F(OskeltScriptProcessTest, ImportPrintsTheCodeOfAnExportFolder)
{
    const Outcome outcome = RunTool(Folder.Path, {"import", std::string(OSKELT_TEST_DATA_DIR) + "/GameCreator"});
    EXPECT_EQ(outcome.ExitCode, 0) << outcome.Errors;
    // Searching backwards from position 0 can match only there, so this checks that the output
    // begins with the line.
    EXPECT_EQ(outcome.Output.rfind("cl.Add(new SetDefaultScene() {VNSceneKey = \"main\", Index = -1});\n", 0), 0u);
    EXPECT_NE(outcome.Output.find("cl.Add(new ModifyCamera() {VNCameraKey = \"camera\", PosX = 1.6f, PosY = 0.9f, PosZ = -10f, "
                                  "RotZ = -15f, EaseType = 1, IsAsync = false, Duration = 0f, CanSkip = true, "
                                  "WaitInput = false, Index = -1});\n"),
              std::string::npos);
}

TEST_F(OskeltScriptProcessTest, FailuresExitNonZeroWithAMessageAndNoOutput)
{
    // The first line is good and the second is not. Output must still be empty, so no code may be
    // printed before the whole script has been read.
    TestSupport::WriteText(Folder.Path / "坏.txt", "Oskelt.Gameplay.Command.Wait:1,true,false,\nNoSuchCommand:1\n");
    TestSupport::WriteText(Folder.Path / "bad-number.txt", "Oskelt.Gameplay.Command.Wait:abc,true,false,\n");
    struct FailureCase {
        std::vector<std::string> Arguments;
        int ExitCode;
        std::string Mentions;
    };
    const FailureCase cases[] = {
        {{"list", (Folder.Path / "missing.txt").string()}, 1, "missing.txt"},
        {{"list", "NoSuchScript"}, 1, "NoSuchScript"},
        {{"code", (Folder.Path / "坏.txt").string()}, 1, "第 2 行"},
        {{"list", (Folder.Path / "bad-number.txt").string()}, 1, "Duration"},
        {{"import", Folder.Path.string()}, 1, "GCCommand3001.json"},
        {{"dialogue", Script.string()}, 2, "--out"},
        {{"list"}, 2, "list"},
        {{"frobnicate", "x"}, 2, "frobnicate"},
        {{"list", "--bogus", Script.string()}, 2, "--bogus"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.Arguments.front() + " " + c.Mentions);
        const Outcome outcome = RunTool(Folder.Path, c.Arguments);
        EXPECT_EQ(outcome.ExitCode, c.ExitCode);
        EXPECT_EQ(outcome.Output, "");
        EXPECT_NE(outcome.Errors.find(c.Mentions), std::string::npos) << outcome.Errors;
    }
}

TEST_F(OskeltScriptProcessTest, HelpListsTheCommands)
{
    const Outcome outcome = RunTool(Folder.Path, {"--help"});
    EXPECT_EQ(outcome.ExitCode, 0);
    // Help that was asked for belongs on standard output with exit code 0, unlike the usage errors
    // above.
    for (const char* command : {"list NAME", "code NAME", "dialogue NAME --out DIR", "import DIR"})
        EXPECT_NE(outcome.Output.find(command), std::string::npos) << command;
}

}  // namespace
