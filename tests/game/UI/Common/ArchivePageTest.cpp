// The save/load page: rows near the visible part, their texts, the details panel and tags, save
// with and without the overwrite question, load on the title and in the story, delete, and the
// thumbnails streamed in once per slot.

#include "game/UI/Common/ShellTestSupport.h"

#include <chrono>
#include <thread>

#include "game/Managers/Static/ArchiveManager.h"
#include "game/Managers/Static/DataManager.h"
#include "game/UI/Common/ArchiveItem.h"
#include "game/UI/Common/ArchivePage.h"
#include "game/UI/Common/MenuBuilder.h"
#include "game/UI/Common/MenuManager.h"
#include "game/Utils/ButtonEx.h"
#include "platform/Render/Texture2D.h"
#include "platform/Strings/Utf8.h"
#include "platform/UI/InputField.h"
#include "platform/UI/Text.h"

using namespace Oskelt;

namespace {

class ArchivePageTest : public ShellTest::ShellFixture {
protected:
    // The scene has to be registered before Open() loads it. The host gets a story position but is
    // not linked, so each test starts as on the title; tests set in the story call
    // GameplayLink::SetHost themselves.
    ArchivePageTest()
    {
        BuildShared();
        Core.Scenes().RegisterScene("MenuScene", [] { BuildMenu(); });
        Open();
        Host.Current.ScriptName = "E01";
        Host.Current.TargetIndex = 7;
    }
    /// Loads a fresh menu scene and opens the menu on the save/load page.
    void Open()
    {
        Core.Scenes().LoadSceneNow("MenuScene");
        Frame();
        MenuManager::Instance()->OpenMenu();
        MenuManager::Instance()->SwitchPage(MenuPageIndex::Archive, false);
        Frame();
    }
    // Looked up at each call, so it follows Open() to the page of the new scene. The cast is not
    // checked: the save/load page has to stay at index 1 of the array.
    ArchivePage& Page() { return *static_cast<ArchivePage*>(MenuManager::Instance()->m_PageArray[1].Get()); }
    // Writes through the manager directly, without the page, its overwrite question or the host.
    // Indexes count from 0, so slot 0 is shown as number 1.
    static void SaveSlot(int index, const Platform::Texture2D* thumbnail = nullptr)
    {
        Archive archive;
        archive.ScriptName = "E01";
        ArchiveManager::SaveArchive(archive, thumbnail, index);
    }
    // Null for an empty slot. The result shares ownership, so a test can hold the old entry and
    // compare it after the slot was overwritten.
    static std::shared_ptr<ArchiveInfo> Slot(int index) { return ArchiveManager::ArchiveInfos()[static_cast<size_t>(index)]; }
    ArchiveItem* Row(int index)
    {
        // A row that is switched off does not count, whatever index it holds. The result is null
        // for a slot that is not drawn, and most callers use it unchecked, so they ask only for
        // rows near the visible part.
        for (ArchiveItem* row : Page().Rows())
            if (row->GetGameObject().ActiveSelf() && row->Index() == index)
                return row;
        return nullptr;
    }
    float RowY(int index) { return Row(index)->TransformCache->AnchoredPosition().y; }
    Platform::InputField& TagField(int k) { return *Page().m_TagInputFields[static_cast<size_t>(k)]; }
    // Tests the condition before the first frame and gives up after 10 seconds of real time. The
    // short sleep leaves the background loading time to work between frames.
    bool FramesUntil(const std::function<bool()>& done)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
};

TEST_F(ArchivePageTest, OnlyRowsNearTheVisiblePartAreDrawnAndTheSelectionMakesRoom)
{
    EXPECT_EQ(Page().DrawnRows(), (std::vector<int>{0, 1, 2, 3, 4}));
    // The rows are 302 apart: 191 + 302 = 493, and so on. They hang below the top edge, hence the
    // minus sign in the comparison.
    const float centres[] = {191, 493, 795, 1097, 1399};
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(RowY(i), -centres[i]);
    // 100 rows of 302 make 30200, and 83 more are added around them.
    EXPECT_FLOAT_EQ(Page().m_ContentRectTransform->SizeDelta().y, 30283);

    ClickOn(*Row(2)->m_Button);
    EXPECT_EQ(Page().SelectIndex.Value(), 2);
    Frame();
    // The selected row stays where it was. The rows below it move down by 50, from 1097 to 1147,
    // and the content grows by the same 50, from 30283 to 30333. The buttons sit in between, at
    // 973.
    EXPECT_FLOAT_EQ(RowY(2), -795);
    EXPECT_FLOAT_EQ(RowY(3), -1147);
    EXPECT_FLOAT_EQ(Page().m_ContentRectTransform->SizeDelta().y, 30333);
    EXPECT_TRUE(Page().m_ButtonRectTransform->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Page().m_ButtonRectTransform->AnchoredPosition().y, -973);
    // A second click on the selected row takes the selection back; -1 stands for none.
    Page().OnClick(2);
    EXPECT_EQ(Page().SelectIndex.Value(), -1);
    EXPECT_FALSE(Page().m_ButtonRectTransform->GetGameObject().ActiveSelf());

    Page().m_ContentRectTransform->SetAnchoredPosition({0, 302 * 97});  // scrolled to the end
    Frame();
    EXPECT_EQ(Page().DrawnRows().back(), 99);
    // The number of drawn rows stays small at the end of the list too, although there are 100
    // slots.
    EXPECT_LE(Page().DrawnRows().size(), 6u);
}

TEST_F(ArchivePageTest, RowsAndDetailsShowTheSlotNumberNameLineAndTags)
{
    SaveSlot(0);
    SaveSlot(99);
    // Changes the entry in the manager's table directly, so a frame has to run before the rows
    // show it. Null marks a free place, and the used tags stand at the front.
    Slot(0)->Tags = std::vector<Platform::NullableString>{"Tag1", "work", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    Frame();
    ArchiveItem& first = *Row(0);
    EXPECT_EQ(first.m_IndexText->GetText(), "#01");
    EXPECT_EQ(first.m_ArchiveNameText->GetText(), Slot(0)->ArchiveName.Value());
    EXPECT_EQ(first.m_TagText->GetText(), "Tag1 / work");
    // A saved slot without a thumbnail still shows its screenshot image; the other image is for
    // empty slots, such as row 1 below.
    EXPECT_TRUE(first.m_ScreenshotImage->IsEnabled());
    EXPECT_FALSE(first.m_NullImage->IsEnabled());
    EXPECT_EQ(Row(1)->m_IndexText->GetText(), "#02");
    EXPECT_TRUE(Row(1)->m_NullImage->IsEnabled());
    EXPECT_FALSE(Row(1)->m_ArchiveNameText->IsEnabled());

    Page().OnClick(0);
    // The panel does not pad the number, while the row pads it to two digits: "NO.1" against
    // "#01".
    EXPECT_EQ(Page().m_ArchiveIndexText->GetText(), "NO.1");
    EXPECT_EQ(Page().m_TagsTitleText->GetText(), "#TAGS");
    EXPECT_EQ(Page().m_TagsCountText->GetText(), "2/8");
    EXPECT_EQ(Page().m_SaveTimeText->GetText(), Slot(0)->SaveTime.Value());
    EXPECT_TRUE(TagField(1).GetGameObject().ActiveSelf());
    EXPECT_EQ(TagField(1).GetText(), "work");
    EXPECT_FALSE(TagField(2).GetGameObject().ActiveSelf());

    Page().OnClick(99);
    EXPECT_EQ(Page().m_ArchiveIndexText->GetText(), "NO.100");
    // Slot 99 is selected but the list is still scrolled to the top, so its label is checked
    // through the function instead of a row.
    EXPECT_EQ(ArchiveItem::IndexLabel(99), "#100");
    Page().OnClick(50);  // an empty slot
    EXPECT_EQ(Page().m_ArchiveIndexText->GetText(), "");
    EXPECT_FALSE(Page().m_AddTagButton->GetGameObject().ActiveSelf());
    EXPECT_EQ(Page().m_ScreenshotImage->GetTexture(), Page().NoDataTexture);
}

TEST_F(ArchivePageTest, TagsAreAddedRemovedAndRenamedFromTheFront)
{
    SaveSlot(0);
    Page().OnClick(0);
    // The new name comes from the place it fills, counted from 1: place 0 gets "Tag1", place 1
    // gets "Tag2".
    Page().AddTag();
    Page().AddTag();
    EXPECT_EQ(*Slot(0)->Tags, (std::vector<Platform::NullableString>{"Tag1", "Tag2", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}));
    Page().OnTagEdit(1, "work");
    Page().AddTag();
    Page().OnTagEdit(2, "");  // a cleared field takes its default name again
    EXPECT_EQ((*Slot(0)->Tags)[2], "Tag3");
    EXPECT_EQ(TagField(2).GetText(), "Tag3");
    // Takes away the last used tag, here "Tag3"; the renamed "work" in front of it stays.
    Page().DeleteTag();
    EXPECT_EQ(Page().m_TagsCountText->GetText(), "2/8");
    // Two tags are in use, so six of the ten calls fill the list and the other four change
    // nothing.
    for (int i = 0; i < 10; ++i)
        Page().AddTag();
    EXPECT_EQ(Page().m_TagsCountText->GetText(), "8/8");
    EXPECT_EQ(ArchivePage::GetTagUsedIndex(*Slot(0)), 8);
    // The tag methods have stored each change themselves, since no save was asked for in between.
    ArchiveManager::Reset();  // the table as stored
    EXPECT_EQ((*Slot(0)->Tags)[1], "work");
    EXPECT_EQ((*Slot(0)->Tags)[7], "Tag8");
}

TEST_F(ArchivePageTest, ASlotWithNullOrTooManyTagsIsReadSafely)
{
    SaveSlot(0);
    SaveSlot(1);
    Slot(0)->Tags.reset();
    // Twelve entries are more than the eight a new slot has.
    Slot(1)->Tags = std::vector<Platform::NullableString>(12, Platform::NullableString("t"));
    Frame();
    EXPECT_EQ(Row(0)->m_TagText->GetText(), "");
    Page().OnClick(0);
    EXPECT_EQ(Page().m_TagsCountText->GetText(), "0/8");
    // With no list at all the count reads 0/8, and adding the first tag creates the list.
    Page().AddTag();
    EXPECT_EQ((*Slot(0)->Tags)[0], "Tag1");
    Page().OnClick(1);
    EXPECT_EQ(Page().m_TagsCountText->GetText(), "12/12");
    Page().AddTag();  // no field for a thirteenth
    EXPECT_EQ(Slot(1)->Tags->size(), 12u);
}

TEST_F(ArchivePageTest, ATagTooWideForItsFieldLosesWholeCharactersFromTheEnd)
{
    SaveSlot(0);
    Page().OnClick(0);
    Page().AddTag();
    Platform::InputField& field = TagField(0);
    field.SetText("这是一个非常非常长的标签名字");
    const std::string kept = field.GetText();
    EXPECT_LT(kept.size(), std::string("这是一个非常非常长的标签名字").size());
    // Each of these characters takes 3 bytes in UTF-8, so a cut at any other byte count would
    // leave an invalid text.
    EXPECT_TRUE(Platform::IsValidUtf8(kept));
    // A match at position 0 means that what is kept is the beginning of the text, so characters
    // were lost only from the end.
    EXPECT_EQ(std::string("这是一个非常非常长的标签名字").rfind(kept, 0), 0u);
    EXPECT_LE(field.TextComponent()->GetPreferredValues(kept).x, ArchivePage::c_MaxTagWidth);
    field.SetText("短");
    auto& rect = static_cast<Platform::RectTransform&>(field.GetTransform());
    // The field is as wide as its text plus 65, so it shrinks again for a shorter tag.
    EXPECT_FLOAT_EQ(rect.SizeDelta().x, field.TextComponent()->GetPreferredValues("短").x + 65);
}

TEST_F(ArchivePageTest, SavingAsksBeforeOverwritingAndWorksOnlyInTheStory)
{
    Page().OnClick(3);
    Page().OnSaveArchiveButtonClick();  // the title: nothing
    EXPECT_EQ(Slot(3), nullptr);

    // Linking a host is what makes the page act as in the story.
    GameplayLink::SetHost(&Host);
    ClickOn(*Page().m_SaveArchiveButton);
    ASSERT_NE(Slot(3), nullptr);
    EXPECT_EQ(OpenBox(), nullptr);
    EXPECT_NE(Page().ScreenshotCache[3], nullptr);  // the screen copy taken when the menu opened
    EXPECT_EQ(Page().m_ArchiveIndexText->GetText(), "NO.4");
    // An overwrite puts a new entry in the table, so comparing pointers tells whether one took
    // place. Holding the old entry also keeps its address from being used again.
    const auto first = Slot(3);

    Page().OnSaveArchiveButtonClick();
    ASSERT_NE(OpenBox(), nullptr);
    EXPECT_EQ(OpenBox()->m_Content->GetText(), "确定要覆盖已有的存档吗？\n已有的存档将会丢失。");
    PressEscape();
    EXPECT_EQ(Slot(3), first);
    Page().OnSaveArchiveButtonClick();
    OpenBox()->OnRightButtonClick();  // 取消
    EXPECT_EQ(Slot(3), first);
    Page().OnSaveArchiveButtonClick();
    OpenBox()->OnLeftButtonClick();  // 确认
    EXPECT_NE(Slot(3), first);
    // One call for the first save and one for the confirmed overwrite; the try on the title and
    // the two refused questions made none.
    EXPECT_EQ(std::count(Host.Calls.begin(), Host.Calls.end(), "archive"), 2);
}

TEST_F(ArchivePageTest, ASaveThatFailsKeepsTheOldThumbnail)
{
    GameplayLink::SetHost(&Host);
    Page().OnClick(4);
    Page().SaveArchive();
    const std::shared_ptr<Platform::Texture> old = Page().ScreenshotCache[4];
    ASSERT_NE(old, nullptr);
    // A file where the slot's folder goes: writing the slot fails.
    const std::filesystem::path folder = DataManager::PathDatabase::GetArchivePath(4);
    std::filesystem::remove_all(folder);
    ServicesTest::WriteFile(folder, "x");
    // Called past the question, since the slot is already taken. The error reaches the caller, and
    // the cached picture may be replaced only once the slot has been written.
    EXPECT_ANY_THROW(Page().SaveArchive());
    EXPECT_EQ(Page().ScreenshotCache[4], old);
}

TEST_F(ArchivePageTest, LoadingOnTheTitleStartsTheStoryAndInTheStoryReplaysInPlace)
{
    SaveSlot(5);
    Page().OnClick(5);
    Page().LoadArchive();
    Frame();
    // On the title the archive is left here for the story scene to pick up.
    ASSERT_TRUE(GameplayLink::PendingArchive().has_value());
    EXPECT_EQ(GameplayLink::PendingArchive()->ScriptName, "E01");
    EXPECT_EQ(GameplayLoads, 1);  // at the end of that frame, with no curtain
    EXPECT_EQ(CancelStack::Count(), 0u);  // the menu is closing

    // Cleared by hand so that the last check can tell whether the second load left an archive
    // here. The first load closed the menu, so it is opened again.
    GameplayLink::PendingArchive().reset();
    Open();
    GameplayLink::SetHost(&Host);
    Host.Calls.clear();
    Page().OnClick(5);
    Page().LoadArchive();
    // In the story the running host does the work, and no archive is left pending for a scene
    // load.
    EXPECT_EQ(Host.Calls, (std::vector<std::string>{"load E01 0", "resume"}));
    EXPECT_FALSE(GameplayLink::PendingArchive().has_value());
}

TEST_F(ArchivePageTest, AFailedLoadIsShownWithItsReasonAndTheMenuStaysOpen)
{
    SaveSlot(6);
    // Broken after saving, so the table still lists the slot and the failure comes only when the
    // archive itself is read.
    ServicesTest::WriteFile(DataManager::PathDatabase::GetArchivePath(6) / "Archive.json", "{ broken");
    Page().OnClick(6);
    Page().LoadArchive();
    ASSERT_NE(OpenBox(), nullptr);
    EXPECT_EQ(OpenBox()->m_Content->GetText(), "读取存档失败：存档损坏或不兼容");
    EXPECT_TRUE(OpenBox()->m_OneButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(MenuManager::Instance()->IsOpen());
    EXPECT_EQ(GameplayLoads, 0);
}

TEST_F(ArchivePageTest, DeletingAsksFirstAndLeavesTheSelectionOnTheEmptiedSlot)
{
    SaveSlot(8);
    Page().OnClick(8);
    // Put there by hand, because SaveSlot gave no thumbnail and the deletion would otherwise have
    // nothing to clear.
    Page().ScreenshotCache[8] = std::make_shared<Platform::Texture2D>(4, 4);
    Page().OnDeleteArchiveButtonClick();
    ASSERT_NE(OpenBox(), nullptr);
    EXPECT_EQ(OpenBox()->m_Content->GetText(), "确定要删除存档吗？\n删除后将无法恢复。");
    OpenBox()->OnLeftButtonClick();
    EXPECT_EQ(Slot(8), nullptr);
    EXPECT_EQ(Page().ScreenshotCache[8], nullptr);
    EXPECT_EQ(Page().SelectIndex.Value(), 8);
    EXPECT_EQ(Page().m_ArchiveIndexText->GetText(), "");
    Page().OnDeleteArchiveButtonClick();  // an empty slot: no question
    // Gives the answered box time to fade out and go, so a box found now could only come from the
    // second click.
    Wait(0.4);
    EXPECT_EQ(OpenBox(), nullptr);
}

TEST_F(ArchivePageTest, ThumbnailsStreamInOnceAndAMissingOneIsNotReadAgain)
{
    Platform::Texture2D picture(32, 18);
    picture.SetPixels32(std::vector<Platform::Color32>(32 * 18, Platform::Color32{200, 40, 90, 255}));
    SaveSlot(0, &picture);
    SaveSlot(1);
    Open();  // a fresh page: nothing cached
    Frame();
    EXPECT_EQ(Row(0)->m_ScreenshotImage->GetTexture(), Page().NoDataTexture);  // never decoded on the frame
    // The slot is marked while its picture is being loaded, which keeps later frames from asking
    // for it again.
    EXPECT_TRUE(Page().LoadingTextureHashSet.count(0) != 0);
    ASSERT_TRUE(FramesUntil([&] { return Page().ScreenshotCache[0] != nullptr; }));
    // The cache is filled first; the row takes the texture from it in a following frame.
    Frame();
    EXPECT_EQ(Row(0)->m_ScreenshotImage->GetTexture(), Page().ScreenshotCache[0]);
    EXPECT_EQ(Page().ScreenshotCache[0]->Width(), 32);
    // The mark goes once the picture is cached, because the cache itself then answers.
    EXPECT_EQ(Page().LoadingTextureHashSet.count(0), 0u);
    // Slot 1 has no thumbnail: it keeps the placeholder and stays marked, so it is not read again.
    EXPECT_EQ(Page().GetTexture(1), Page().NoDataTexture);
    EXPECT_TRUE(Page().LoadingTextureHashSet.count(1) != 0);
}

}  // namespace
