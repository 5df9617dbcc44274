// The help page (the topic window, genre and topic switches with their slide directions, page
// buttons and dots, rows wired however many are made, pictures loaded once the page is open) and the picture gallery (grid height, the
// pictures taken at a scroll offset, character switches, an empty gallery, the empty tabs).

#include "game/UI/Common/ShellTestSupport.h"

#include <numeric>

#include "game/Managers/Static/ResourcesManager.h"
#include "game/UI/Common/ExtraPages.h"
#include "game/UI/Common/ExtraSubpageCG.h"
#include "game/UI/Common/HelpButton.h"
#include "game/UI/Common/HelpPage.h"
#include "game/UI/Common/MenuPageBuilders.h"
#include "game/UI/Common/UiFactory.h"
#include "game/Utils/ButtonEx.h"
#include "platform/Render/Sprite.h"
#include "platform/UI/Image.h"
#include "platform/UI/ScrollView.h"
#include "platform/UI/Text.h"

using namespace Oskelt;

namespace {

// Builds a topic whose identifier and title are the same text. Its pages are separate shared
// objects, so a test can tell two pages apart by pointer even if their texts match. Zero pages
// gives a topic with an empty page list.
HelpData Topic(const std::string& title, int pages)
{
    HelpData topic;
    topic.identifier = title;
    topic.title = title;
    for (int p = 0; p < pages; ++p) {
        auto page = std::make_shared<HelpData::Page>();
        // Subtitles count from one while the loop counts from zero: Topic("说明1", 3) ends with "说明1
        // 第3页" at index 2.
        page->subtitle = title + " 第" + std::to_string(p + 1) + "页";
        topic.pages.push_back(page);
    }
    return topic;
}

// Make builds the page but runs no frame, so a test decides whether its first switch happens
// before or after the first frame. The helpers read the page's public state instead of drawing it.
class HelpPageTest : public ShellTest::ShellFixture {
protected:
    /// A help page with 20 manual topics (topic 1 of three pages) and 2 descriptions, 2 rows made at wake.
    HelpPage& Make()
    {
        // The scope stays open until the function returns, so the topics and the row count are set
        // inside it. The count has to be there before the page wakes, because that is when the
        // first rows are made.
        Platform::World::BuildScope build(Core.GetWorld());
        Platform::Canvas* canvas = UiFactory::RootCanvas("Canvas", 0);
        Platform::RectTransform* area = UiFactory::Rect("Pages", &canvas->GetTransform(), {150, 0}, {2100, 1350});
        auto* page = static_cast<HelpPage*>(BuildHelpPage(area));
        // Drops whatever topics the builder supplied; the row lists and the "11/20" progress text
        // below depend on exactly the twenty topics added here.
        page->config = {};
        for (int i = 0; i < 20; ++i)
            page->config.helpDataManual.push_back(Topic("说明" + std::to_string(i), i == 1 ? 3 : 1));
        page->config.helpDataDescription = {Topic("名词甲", 2), Topic("名词乙", 1)};
        page->listButtonMaxCount = 2;
        return *page;
    }
    // Moves the content directly, keeping its x. The drawn rows are read after a following
    // Frame(), which the caller has to run itself.
    static void Scroll(HelpPage& page, float y)
    {
        Platform::RectTransform* content = page.listScrollView->Content();
        content->SetAnchoredPosition({content->AnchoredPosition().x, y});
    }
    // At rest this equals helpViewPos; read straight after a switch, it gives the point from which
    // the new page starts to slide.
    static glm::vec2 ViewPos(HelpPage& page) { return page.helpViewTransform->AnchoredPosition(); }
    static bool Shown(const Platform::Ref<ButtonEx>& button) { return button->GetGameObject().ActiveSelf(); }
    // Dots() can also hold dots that are switched off, so they are filtered here. Order is kept,
    // which lets the tests treat position 0 as the first page.
    static std::vector<Platform::Image*> ActiveDots(HelpPage& page)
    {
        std::vector<Platform::Image*> dots;
        for (Platform::Image* dot : page.Dots())
            if (dot->GetGameObject().ActiveSelf())
                dots.push_back(dot);
        return dots;
    }
};

TEST_F(HelpPageTest, TheListDrawsTheRowsOfItsFixedWindowAndEveryRowIsWired)
{
    HelpPage& page = Make();
    Frame();
    // Rows 0 to 13 are expected at offset zero, whatever number of rows was made at wake.
    std::vector<int> expected(14);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(page.DrawnRows(), expected);
    // An offset of 41 is enough to bring row 14 in while row 0 is still drawn, so the expected
    // list grows to fifteen without losing its start.
    Scroll(page, 41);
    Frame();
    expected.push_back(14);
    EXPECT_EQ(page.DrawnRows(), expected);
    // Two rows were made at wake; the other thirteen as the list needed them, each wired once.
    ASSERT_GE(page.Rows().size(), 15u);
    // A count of one rules out both a row that was never wired and one wired again when the list
    // reused it, which would handle a click twice.
    for (HelpButton* row : page.Rows())
        EXPECT_EQ(row->targetButton->OnClick.Count(), 1u);
    // The row is found by its Index, not by its place in Rows(), so the check does not depend on
    // the order in which rows were made or assigned.
    HelpButton* tenth = nullptr;
    for (HelpButton* row : page.Rows())
        if (row->Index == 10)
            tenth = row;
    ASSERT_NE(tenth, nullptr);
    EXPECT_EQ(tenth->titleText->GetText(), "说明10");
    // Raising the event skips the pointer handling. The index changes within the call, while the
    // row's selected look and the progress text are read one frame later.
    tenth->targetButton->OnClick.Raise();
    EXPECT_EQ(page.CurrentIndex(), 10);
    Frame();
    EXPECT_TRUE(tenth->targetButton->IsSelected());
    // The index is zero-based and the text one-based: index 10 of 20 topics reads "11/20".
    EXPECT_EQ(page.progressText->GetText(), "11/20");
}

// Uses the three-page topic to pass through the first, middle and last page, then a one-page topic
// to see that the controls of the previous one are cleared away.
TEST_F(HelpPageTest, PageButtonsAndCentredDotsFollowTheShownPage)
{
    HelpPage& page = Make();
    page.SwitchIndex(1);
    EXPECT_FALSE(Shown(page.pageLastButtons[0]));
    EXPECT_TRUE(Shown(page.pageNextButtons[0]));
    std::vector<Platform::Image*> dots = ActiveDots(page);
    ASSERT_EQ(dots.size(), 3u);
    // Three centred dots lie at minus one spacing, zero and plus one spacing, so checking the
    // outer two fixes the whole row.
    EXPECT_FLOAT_EQ(dots[0]->GetRectTransform()->AnchoredPosition().x, -page.pageDotSpacing);
    EXPECT_FLOAT_EQ(dots[2]->GetRectTransform()->AnchoredPosition().x, page.pageDotSpacing);
    EXPECT_EQ(dots[0]->GetColor(), page.pageDotColorSelected);
    page.NextPage();
    EXPECT_TRUE(Shown(page.pageLastButtons[0]));
    EXPECT_TRUE(Shown(page.pageNextButtons[0]));
    EXPECT_EQ(ActiveDots(page)[1]->GetColor(), page.pageDotColorSelected);
    page.NextPage();
    page.NextPage();  // stays on the last page
    // CurrentPage() is zero-based: three calls from page 0 would give 3, but the last one is held
    // at 2, the index of the third page.
    EXPECT_EQ(page.CurrentPage(), 2);
    EXPECT_TRUE(Shown(page.pageLastButtons[0]));
    EXPECT_FALSE(Shown(page.pageNextButtons[0]));
    EXPECT_EQ(page.subtitleTexts[0]->GetText(), "说明1 第3页");
    EXPECT_EQ(ViewPos(page), page.helpViewPos);  // a page turn fades without sliding

    page.SwitchIndex(0);  // a topic of one page: no dots, no page buttons
    EXPECT_TRUE(ActiveDots(page).empty());
    EXPECT_FALSE(Shown(page.pageNextButtons[0]));
}

// Positions are read directly after each switch, before a frame can move the view, so they show
// where the slide starts. Topics within a genre start lower by helpViewOffsetY; genre 1 starts at
// plus helpViewOffsetX and genre 0 at minus helpViewOffsetX.
TEST_F(HelpPageTest, NewPagesSlideInFromTheSideOfTheirGenreOrFromBelow)
{
    HelpPage& page = Make();
    Frame();
    page.SwitchIndex(1);
    EXPECT_EQ(ViewPos(page), page.helpViewPos + glm::vec2(0, -page.helpViewOffsetY));
    // Kept to compare by pointer later: the same object must still be shown after the repeated
    // switch.
    const std::shared_ptr<HelpData::Page> shown = page.ShownPage();
    // Half a second lets the slide end, so a restarted slide would show up as a position other
    // than helpViewPos.
    Wait(0.5);
    page.SwitchIndex(1);  // the same topic on its first page: nothing changes
    EXPECT_EQ(page.ShownPage(), shown);
    EXPECT_EQ(ViewPos(page), page.helpViewPos);

    // Leaves the manual on its third page, so the subtitle and dot checks after the genre switch
    // prove that the page number went back to the first.
    page.NextPage();
    page.NextPage();
    page.descriptionButton->OnClick.Raise();
    EXPECT_EQ(page.CurrentGenre(), 1);
    EXPECT_EQ(ViewPos(page), page.helpViewPos + glm::vec2(page.helpViewOffsetX, 0));
    EXPECT_EQ(page.subtitleTexts[0]->GetText(), "名词甲 第1页");
    EXPECT_EQ(ActiveDots(page)[0]->GetColor(), page.pageDotColorSelected);
    EXPECT_TRUE(page.genreTransforms[1]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(page.genreTransforms[0]->GetGameObject().ActiveSelf());
    Wait(0.5);
    page.descriptionButton->OnClick.Raise();  // the same tab again: nothing
    EXPECT_EQ(ViewPos(page), page.helpViewPos);
    page.manualButton->OnClick.Raise();
    EXPECT_EQ(ViewPos(page), page.helpViewPos + glm::vec2(-page.helpViewOffsetX, 0));
    // Coming back to the manual starts at topic 0, not at topic 1, which was shown when it was
    // left.
    EXPECT_EQ(page.CurrentIndex(), 0);
}

// With no topic to point at, the switch still has to succeed: the subtitle is blanked and the next
// button hidden, and the list draws nothing.
TEST_F(HelpPageTest, AnEmptyGenreShowsAnEmptyPageAndNoRows)
{
    HelpPage& page = Make();
    page.config.helpDataDescription.clear();
    page.SwitchGenre(1, false);
    Frame();
    EXPECT_TRUE(page.DrawnRows().empty());
    EXPECT_EQ(page.subtitleTexts[0]->GetText(), "");
    EXPECT_FALSE(Shown(page.pageNextButtons[0]));
}

TEST_F(HelpPageTest, APagePictureIsLoadedOnceTheHelpPageIsOpenNotWhileItWaitsHidden)
{
    HelpPage& page = Make();
    // The pages are held by shared pointer, so these writes reach the very objects the page will
    // show.
    page.config.helpDataManual[0].pages[0]->mainTexture = "UI/Help/Click";
    page.config.helpDataManual[1].pages[0]->mainTexture = "UI/Help/Skip";
    page.SwitchGenre(0, true);
    Frame();
    EXPECT_EQ(page.helpImages[0]->GetSprite(), nullptr);
    // The cache is checked as well as the sprite, because a picture loaded early but not yet
    // assigned would pass the sprite check alone.
    EXPECT_FALSE(ResourcesManager::IsCached("UI/Help/Click"));

    page.OpenPage();
    // No frame runs between opening and this check, so the picture has to be in place when
    // OpenPage returns. The assertion also guards the dereference that follows.
    ASSERT_NE(page.helpImages[0]->GetSprite(), nullptr);
    EXPECT_EQ(page.helpImages[0]->GetSprite()->Name, "UI/Help/Click");
    page.SwitchIndex(1);  // while open, a page's picture comes with it
    EXPECT_EQ(page.helpImages[0]->GetSprite()->Name, "UI/Help/Skip");
}

// Makes a character whose id and name are the same, with entries named by number:
// Character("Corvel", 9) holds Corvel0 to Corvel8. Each entry has one picture path, which depends
// on the number alone, so characters share paths.
ExtraCGConfig Character(const std::string& name, int entries)
{
    ExtraCGConfig config;
    config.characterId = name;
    config.characterName = name;
    for (int i = 0; i < entries; ++i)
        config.cgData.push_back({name + std::to_string(i), {"Image/none/" + std::to_string(i)}});
    return config;
}

// A test calls Make first, since that sets Gallery, which the other helpers dereference, and then
// Init to run the page's own set-up.
class GalleryTest : public ShellTest::ShellFixture {
protected:
    /// The extra page with three characters of 9, 4 and 1 pictures, 2 picture buttons made at set-up.
    ExtraPage& Make(std::vector<ExtraCGConfig> configs)
    {
        Platform::World::BuildScope build(Core.GetWorld());
        Platform::Canvas* canvas = UiFactory::RootCanvas("Canvas", 0);
        Platform::RectTransform* area = UiFactory::Rect("Pages", &canvas->GetTransform(), {150, 0}, {2100, 1350});
        auto* page = static_cast<ExtraPage*>(BuildExtraPage(area));
        Gallery = static_cast<ExtraSubpageCG*>(page->extraSubpages[0].Get());
        Gallery->configs = std::move(configs);
        Gallery->cgButtonMaxCount = 2;
        // Adds buttons only for characters the builder left without one, each 150 lower than the
        // one before: k = 2 lands at y = 300 - 300 = 0. The bar test needs these different
        // heights.
        for (size_t k = Gallery->characterButtons.size(); k < Gallery->configs.size(); ++k)
            Gallery->characterButtons.emplace_back(UiFactory::Button("Character", &Gallery->GetTransform(),
                                                                     {-800, 300.0f - 150.0f * k}, {300, 96}, {1, 1, 1, 1}, ""));
        return *page;
    }
    // One frame runs before the page's set-up and one after it, so the grid has been updated by
    // the time a test reads it.
    void Init(ExtraPage& page)
    {
        Frame();
        page.OnPageInit();
        Frame();
    }
    float GridHeight() { return Gallery->gridView->Content()->SizeDelta().y; }
    // Runs the frame itself, so the taken entries can be read straight after the call.
    void ScrollTo(float y)
    {
        Platform::RectTransform* content = Gallery->gridView->Content();
        content->SetAnchoredPosition({content->AnchoredPosition().x, y});
        Frame();
    }
    ExtraSubpageCG* Gallery = nullptr;
};

// The expected heights fit 275 plus 250 for every full four pictures: 9 give 775 and 4 give 525.
// At the top all nine are taken; at offset 300 entries 0 to 7 have left and 8 alone remains.
TEST_F(GalleryTest, TheGridHeightAndThePicturesTakenFollowTheRowsAndTheOffset)
{
    ExtraPage& page = Make({Character("Corvel", 9), Character("Serrin", 4), Character("Orvanne", 1)});
    Init(page);
    EXPECT_EQ(Gallery->titleText->GetText(), "Corvel-插画鉴赏");
    EXPECT_FLOAT_EQ(GridHeight(), 775);
    EXPECT_EQ(Gallery->TakenEntries().size(), 9u);
    for (ExtraCGButton* button : Gallery->Buttons())
        EXPECT_EQ(button->targetButton->OnClick.Count(), 1u);  // the seven made later are wired too
    ScrollTo(300);
    EXPECT_EQ(Gallery->TakenEntries(), (std::vector<int>{8}));
    Gallery->SwitchCharacter(1, false);
    // Read without another frame, so the switch itself has to resize the grid for the new
    // character.
    EXPECT_FLOAT_EQ(GridHeight(), 525);
}

TEST_F(GalleryTest, SwitchingCharactersSlidesTheBarAndRetitlesTheGallery)
{
    ExtraPage& page = Make({Character("Corvel", 9), Character("Serrin", 4), Character("Orvanne", 1)});
    Init(page);
    auto barY = [&] { return Gallery->selectBar->GetRectTransform()->AnchoredPosition().y; };
    auto buttonY = [&](int k) {
        return static_cast<Platform::RectTransform&>(Gallery->characterButtons[static_cast<size_t>(k)]->GetTransform()).AnchoredPosition().y;
    };
    EXPECT_FLOAT_EQ(barY(), buttonY(0));  // set up without sliding
    Gallery->characterButtons[2]->OnClick.Raise();
    EXPECT_EQ(Gallery->titleText->GetText(), "Orvanne-插画鉴赏");
    // The title has already changed at this point, but the bar is still on its way; 0.3 seconds
    // are enough for it to arrive.
    EXPECT_NE(barY(), buttonY(2));
    Wait(0.3);
    EXPECT_FLOAT_EQ(barY(), buttonY(2));
}

TEST_F(GalleryTest, AnEmptyGalleryAndTheEmptyTabsAreSafe)
{
    ExtraPage& page = Make({});
    Init(page);
    EXPECT_EQ(Gallery->titleText->GetText(), "");
    // Without pictures the content keeps a height of 275 instead of shrinking to zero.
    EXPECT_FLOAT_EQ(GridHeight(), 275);
    EXPECT_TRUE(Gallery->TakenEntries().empty());
    page.extraButtons[1]->OnClick.Raise();
    // The wait lets the tab change finish, since the old sub-page has to be switched off by the
    // time the flags are read.
    Wait(0.4);
    EXPECT_TRUE(page.extraSubpages[1]->m_PageObject->ActiveSelf());
    EXPECT_FALSE(page.extraSubpages[0]->m_PageObject->ActiveSelf());
}

}  // namespace
