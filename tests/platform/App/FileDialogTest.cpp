// The file dialog's back ends: the argument vectors handed to zenity and kdialog (no shell), how
// their exits read, the portal's request path and URIs, and the chain's order.

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "Support/LogCapture.h"
#include "platform/App/FileDialog.h"
#include "platform/App/FileDialogCommands.h"
#include "platform/App/FileDialogPortal.h"

using namespace Platform;

namespace {

// Leaves Directory and Multiselect at their defaults, so the argument lists built from it contain
// no start folder and no option for several files.
FileDialogRequest FontRequest()
{
    FileDialogRequest request;
    request.Title = "选择字体";
    request.FilterName = "字体文件";
    request.Extensions = {"ttf", "ttc", "otf"};
    return request;
}

// Records what would have been run and answers as told.
class FakeRunner : public IProcessRunner {
public:
    ProcessOutput Run(const std::vector<std::string>& arguments) override
    {
        Calls.push_back(arguments);
        // Answers are looked up by program name, the first argument, so the list must not be
        // empty. A program without an entry gets a default ProcessOutput, which the dialogs read
        // as not installed.
        auto answer = Answers.find(arguments.front());
        return answer == Answers.end() ? ProcessOutput{} : answer->second;
    }
    std::vector<std::vector<std::string>> Calls;
    std::map<std::string, ProcessOutput> Answers;
};

// Started is what separates a program that ran and failed from one that could not be run at all,
// so it is set here whatever the exit code.
ProcessOutput Exited(int code, std::string output = "")
{
    ProcessOutput result;
    result.Started = true;
    result.ExitCode = code;
    result.Output = std::move(output);
    return result;
}

// Gives the same result on each call and counts the calls, so a test can tell whether the chain
// got this far. A default FileDialogResult has the status Unavailable.
class FakeDialog : public IFileDialog {
public:
    explicit FakeDialog(FileDialogResult result) : Result(std::move(result)) {}
    FileDialogResult OpenFile(const FileDialogRequest&) override
    {
        ++Calls;
        return Result;
    }
    FileDialogResult Result;
    int Calls = 0;
};

}  // namespace

TEST(FileDialog, ZenityAndKdialogGetOneArgumentEach)
{
    using Args = std::vector<std::string>;
    // Zenity takes the title and its value joined in one argument, and the filter likewise, so
    // spaces inside them need no quoting.
    EXPECT_EQ(ZenityArguments(FontRequest()),
              (Args{"zenity", "--file-selection", "--title=选择字体",
                    "--file-filter=字体文件 | *.[tT][tT][fF] *.[tT][tT][cC] *.[oO][tT][fF]"}));
    // Kdialog takes the start folder by position, so an empty string has to hold its place before
    // the filter.
    EXPECT_EQ(KdialogArguments(FontRequest()),
              (Args{"kdialog", "--title", "选择字体", "--getopenfilename", "", "字体文件 (*.ttf *.ttc *.otf)"}));

    // A start folder, several choices, and extensions that could bend the filter syntax.
    FileDialogRequest request = FontRequest();
    // Zenity gets the folder with a slash added at the end, which marks it as a folder and not a
    // file to preselect. Kdialog gets it as it is.
    request.Directory = "/home/player/My Fonts";
    request.Multiselect = true;
    // A bar separates name from patterns for zenity, so "a|b (c)" becomes "ab (c)". Kdialog puts
    // its patterns in parentheses, so those go as well and "ab c" is left.
    request.FilterName = "a|b (c)";
    // An extension with a character that has meaning in a filter is dropped whole, not repaired,
    // and so is an empty one. Of these four, "ttf" is left.
    request.Extensions = {"ttf", "x) *", "", "o|tf"};
    EXPECT_EQ(ZenityArguments(request),
              (Args{"zenity", "--file-selection", "--title=选择字体", "--filename=/home/player/My Fonts/", "--multiple",
                    "--separator=\n", "--file-filter=ab (c) | *.[tT][tT][fF]"}));
    EXPECT_EQ(KdialogArguments(request), (Args{"kdialog", "--title", "选择字体", "--getopenfilename",
                                               "/home/player/My Fonts", "ab c (*.ttf)", "--multiple",
                                               "--separate-output"}));
}

TEST(FileDialog, AProgramsExitTellsAChoiceFromACancelFromAbsence)
{
    struct Case {
        const char* Name;
        ProcessOutput Output;
        FileDialogStatus Status;
        std::vector<std::string> Paths;
    };
    // Exit code 0 counts as a choice only if a path was printed, so a lone line break reads as a
    // cancel. Code 1 is a cancel too, while 255 and a program that never started are Unavailable,
    // which lets a chain move on.
    const Case cases[] = {
        {"a choice", Exited(0, "/fonts/A B.ttf\n"), FileDialogStatus::Chosen, {"/fonts/A B.ttf"}},
        {"several", Exited(0, "/a.ttf\n/b.otf\n"), FileDialogStatus::Chosen, {"/a.ttf", "/b.otf"}},
        {"cancelled", Exited(1), FileDialogStatus::Cancelled, {}},
        {"nothing printed", Exited(0, "\n"), FileDialogStatus::Cancelled, {}},
        {"not installed", ProcessOutput{}, FileDialogStatus::Unavailable, {}},
        {"failed (no display)", Exited(255), FileDialogStatus::Unavailable, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Shared between the test and the dialog, so the answers can be set here and the dialog
        // can still use the runner.
        auto runner = std::make_shared<FakeRunner>();
        runner->Answers["zenity"] = c.Output;
        const FileDialogResult result = ZenityFileDialog(runner).OpenFile(FontRequest());
        EXPECT_EQ(result.Status, c.Status);
        EXPECT_EQ(result.Paths, c.Paths);
    }
}

TEST(FileDialog, TheChainStopsAtTheFirstBackEndThatIsThere)
{
    auto runner = std::make_shared<FakeRunner>();
    runner->Answers["kdialog"] = Exited(0, "/fonts/k.ttf\n");  // zenity is not installed
    std::vector<std::unique_ptr<IFileDialog>> backEnds;
    auto portal = std::make_unique<FakeDialog>(FileDialogResult{});
    // The chain takes ownership of the dialog below, so a plain pointer is kept to read its call
    // count. It stays valid as long as chain lives.
    FakeDialog* portalSeen = portal.get();
    backEnds.push_back(std::move(portal));
    backEnds.push_back(std::make_unique<ZenityFileDialog>(runner));
    backEnds.push_back(std::make_unique<KdialogFileDialog>(runner));
    FileDialogChain chain(std::move(backEnds));
    const FileDialogResult result = chain.OpenFile(FontRequest());
    EXPECT_EQ(portalSeen->Calls, 1);
    // The portal answers Unavailable, then zenity, which the runner has no answer for, then
    // kdialog. The two recorded runs show that order and that each program was tried once.
    ASSERT_EQ(runner->Calls.size(), 2u);
    EXPECT_EQ(runner->Calls[0].front(), "zenity");
    EXPECT_EQ(runner->Calls[1].front(), "kdialog");
    EXPECT_EQ(result.Status, FileDialogStatus::Chosen);
    EXPECT_EQ(result.Paths, std::vector<std::string>{"/fonts/k.ttf"});

    // A cancel is an answer: nothing after it is asked.
    std::vector<std::unique_ptr<IFileDialog>> cancelling;
    cancelling.push_back(std::make_unique<FakeDialog>(FileDialogResult{FileDialogStatus::Cancelled, {}}));
    auto never = std::make_unique<FakeDialog>(FileDialogResult{FileDialogStatus::Chosen, {"/x.ttf"}});
    FakeDialog* neverSeen = never.get();
    cancelling.push_back(std::move(never));
    FileDialogChain cancelled(std::move(cancelling));
    EXPECT_EQ(cancelled.OpenFile(FontRequest()).Status, FileDialogStatus::Cancelled);
    EXPECT_EQ(neverSeen->Calls, 0);

    // With no dialog at all: no path, and a warning.
    TestSupport::LogCapture log;
    std::vector<std::unique_ptr<IFileDialog>> none;
    // The one back end here reports Unavailable, so the chain runs out of candidates and logs a
    // single warning for the whole attempt.
    none.push_back(std::make_unique<FakeDialog>(FileDialogResult{}));
    const FileDialogResult nothing = FileDialogChain(std::move(none)).OpenFile(FontRequest());
    EXPECT_EQ(nothing.Status, FileDialogStatus::Unavailable);
    EXPECT_TRUE(nothing.Paths.empty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST(FileDialog, RunsARealProgramWithoutAShell)
{
    SpawnProcessRunner runner;
    // The text is full of things a shell would act on: a separator, a command substitution and
    // backquotes. Getting it back unchanged shows that it went to printf as one plain argument.
    const ProcessOutput echoed = runner.Run({"printf", "%s\n", "a; rm -rf / $(x) `y`"});
    ASSERT_TRUE(echoed.Started);
    EXPECT_EQ(echoed.ExitCode, 0);
    EXPECT_EQ(echoed.Output, "a; rm -rf / $(x) `y`\n");
    EXPECT_EQ(runner.Run({"false"}).ExitCode, 1);
    // A missing program is reported through Started, where a shell would have started and returned
    // an exit code of its own.
    EXPECT_FALSE(runner.Run({"oskelt-no-such-program"}).Started);
}

TEST(FileDialog, PortalRequestPathsAndFileUris)
{
    // Object path elements allow letters, digits and underscores, so the caller's name loses its
    // colon and its dot becomes an underscore: ":1.42" gives "1_42".
    EXPECT_EQ(PortalRequestPath(":1.42", "oskelt7_1"), "/org/freedesktop/portal/desktop/request/1_42/oskelt7_1");
    struct Case {
        const char* Uri;
        std::optional<std::string> Path;
    };
    // An empty host and "localhost" both mean this machine, and any other host is refused. So are
    // an escape cut short ("%2"), an encoded zero byte, which would end a C string early, and a
    // scheme other than file.
    const Case cases[] = {
        {"file:///home/p/My%20Fonts/%E5%AD%97.ttf", "/home/p/My Fonts/字.ttf"},
        {"file://localhost/a.ttf", "/a.ttf"},
        {"file:///a%2", std::nullopt},
        {"file:///a%00b", std::nullopt},
        {"file://server/share/a.ttf", std::nullopt},
        {"https://example.org/a.ttf", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileUriToPath(c.Uri), c.Path) << c.Uri;
}
