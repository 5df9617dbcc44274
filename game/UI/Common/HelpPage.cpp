/*
 * Presents help topics in two genres, with a scrolling topic list, a page view, page dots and a
 * progress text. The genre, topic and page indices are the shared state: the Switch methods set
 * them first and then call RefreshHelpView, which draws from them. The list works apart from that,
 * since Update redraws the visible rows from a pool and so picks up a new selection by itself.
 * Pictures are looked up only while the page is open, and opening it catches up on one that was
 * put off.
 */
#include "game/UI/Common/HelpPage.h"

#include <cmath>

#include "game/UI/Common/HelpButton.h"
#include "game/UI/Common/UiFactory.h"
#include "game/Utils/ButtonEx.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/World.h"
#include "platform/Render/Sprite.h"
#include "platform/Strings/Numbers.h"
#include "platform/Tween/Tweens.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/Image.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/ScrollView.h"
#include "platform/UI/Text.h"
#include "platform/UI/UiTweens.h"

namespace Oskelt {

namespace {

template <class T>
void Show(const Platform::Ref<T>& part, bool shown)
{
    if (part)
        part->GetGameObject().SetActive(shown);
}

}  // namespace

void HelpPage::Awake()
{
    Platform::Ref<HelpPage> self(this);
    // Tab clicks are not forced, so clicking the genre already shown changes nothing.
    if (manualButton)
        manualButton->OnClick.Subscribe([self] { if (self) self->SwitchGenre(0, false); });
    if (descriptionButton)
        descriptionButton->OnClick.Subscribe([self] { if (self) self->SwitchGenre(1, false); });
    if (!_listButtonPool && listScrollView && listScrollView->Content()) {
        // Every row is wired as it is made, however many the list comes to need.
        RowTemplate make = listButtonTemplate;
        _listButtonPool.emplace(
            [make, self](Platform::Transform* parent) -> HelpButton* {
                HelpButton* row = make ? make(parent) : nullptr;
                if (row && row->targetButton) {
                    // Rows are reused for other topics while scrolling, so the click reads the
                    // row's Index at that moment instead of a fixed topic.
                    Platform::Ref<HelpButton> ref(row);
                    row->targetButton->OnClick.Clear();
                    row->targetButton->OnClick.Subscribe([self, ref] {
                        if (self && ref)
                            self->SwitchIndex(ref->Index);
                    });
                }
                return row;
            },
            listScrollView->Content());
    }
    if (!_pageDotPool && pageDotTemplate && pageDotTransform) {
        // The template serves only as a source of size and colour, read whenever a dot is made. It
        // is hidden below so that it does not appear as an extra dot.
        Platform::Ref<Platform::Image> source = pageDotTemplate;
        _pageDotPool.emplace(
            [source](Platform::Transform* parent) -> Platform::Image* {
                if (!source)
                    return nullptr;
                const glm::vec2 size = source->GetRectTransform()->SizeDelta();
                Platform::Image* dot = UiFactory::Panel("Dot", parent, {0, 0}, size, source->GetColor());
                dot->SetRaycastTarget(false);
                return dot;
            },
            pageDotTransform.Get());
        pageDotTemplate->GetGameObject().SetActive(false);
    }
    if (_listButtonPool) {
        for (int i = 0; i < listButtonMaxCount; ++i)
            _listButtonPool->GetObject();
        _listButtonPool->OnUpdate();
        _listButtonPool->OnUpdate();  // all made, all asleep until drawn
    }
    for (const Platform::Ref<ButtonEx>& button : pageLastButtons)
        if (button)
            button->OnClick.Subscribe([self] { if (self) self->PreviousPage(); });
    for (const Platform::Ref<ButtonEx>& button : pageNextButtons)
        if (button)
            button->OnClick.Subscribe([self] { if (self) self->NextPage(); });
    // Forced, because an unforced call returns early when the genre is already 0 and would leave
    // the list and the view unfilled.
    SwitchGenre(0, true);
}

void HelpPage::Update()
{
    UpdateListPool();
}

// Any genre other than 1 gives the manual topics, so a further genre needs its own case here.
const std::vector<HelpData>& HelpPage::HelpDataArray() const
{
    return _currentGenre == 1 ? config.helpDataDescription : config.helpDataManual;
}

// Null when the genre has no topic at the current index, which includes an empty genre. The
// pointer leads into the config, so do not keep it across a config change.
const HelpData* HelpPage::CurrentHelpData() const
{
    const std::vector<HelpData>& topics = HelpDataArray();
    return _currentIndex >= 0 && _currentIndex < static_cast<int>(topics.size()) ? &topics[static_cast<size_t>(_currentIndex)]
                                                                                  : nullptr;
}

std::vector<HelpButton*> HelpPage::Rows() const
{
    return _listButtonPool ? _listButtonPool->Items() : std::vector<HelpButton*>{};
}

std::vector<Platform::Image*> HelpPage::Dots() const
{
    return _pageDotPool ? _pageDotPool->Items() : std::vector<Platform::Image*>{};
}

void HelpPage::UpdateListPool()
{
    if (!_listButtonPool || !listScrollView || !listScrollView->Content())
        return;
    const float y = listScrollView->Content()->AnchoredPosition().y;
    // At offset 200 this gives first = 160 / 80 = 2 and last = 1200 / 80 = 15. At offset 0 first
    // is -1, which the loop raises to 0. The literal 80 stands for the row step, while the rows
    // are placed by listButtonPosSpacing, so change both together.
    const int first = static_cast<int>(std::floor((y - 40) / 80));
    const int last = static_cast<int>(std::ceil((y + 1000) / 80));
    const std::vector<HelpData>& topics = HelpDataArray();
    m_DrawnRows.clear();
    for (int i = std::max(first, 0); i < static_cast<int>(topics.size()) && i <= last; ++i) {
        HelpButton* row = _listButtonPool->GetObject();
        row->Index = i;
        if (row->rectTransform)
            row->rectTransform->SetAnchoredPosition(
                {listButtonPosOrigin.x, listButtonPosOrigin.y - listButtonPosSpacing * static_cast<float>(i)});
        if (row->titleText)
            row->titleText->SetText(topics[static_cast<size_t>(i)].title);
        // Set for every row drawn, as a reused row may still carry the mark of another topic.
        if (row->targetButton)
            row->targetButton->SetSelected(i == _currentIndex);
        m_DrawnRows.push_back(i);
    }
    // Closes the round, so it has to come after the last GetObject of this update.
    _listButtonPool->OnUpdate();
}

void HelpPage::RefreshListView()
{
    if (!listScrollView || !listScrollView->Content())
        return;
    Platform::RectTransform* content = listScrollView->Content();
    // The space above the first row plus one step for each topic: an origin of -40, a step of 80
    // and 10 topics give 840.
    const float height = std::abs(listButtonPosOrigin.y) + listButtonPosSpacing * static_cast<float>(HelpDataArray().size());
    content->SetSizeDelta({content->SizeDelta().x, height});
    // Back to the top, because the old offset could lie past the end of a shorter list.
    content->SetAnchoredPosition({content->AnchoredPosition().x, 0});
}

void HelpPage::SwitchGenre(int genre, bool isForced)
{
    if (genre == _currentGenre && !isForced)
        return;
    if (genreSelectBar) {
        Platform::RectTransform* bar = genreSelectBar->GetRectTransform();
        const float w = bar->SizeDelta().x;
        _genreSelectTween.Kill();
        // Centres the bar's stops around zero for two genres: with genreLength 2 and a bar 300
        // wide, genre 0 goes to -150 and genre 1 to 150.
        _genreSelectTween = Platform::UiTweens::AnchorPosX(*bar, w * (static_cast<float>(genre) - 0.25f * genreLength),
                                                           genreSwitchDuration)
                                .SetEase(Platform::EaseType::OutQuart);
    }
    // Kept before it is overwritten, since the direction of the slide depends on it. The new genre
    // must be stored before RefreshListView, which measures that genre's topics.
    const int oldGenre = _currentGenre;
    _currentGenre = genre;
    _currentIndex = 0;
    _currentPage = 0;
    RefreshListView();
    // Going from genre 0 to 1 slides left and going back slides right, while a forced switch rises
    // from below.
    const FloatDirection direction = isForced ? FloatDirection::ToUp
                                     : oldGenre >= genre ? FloatDirection::ToRight
                                                         : FloatDirection::ToLeft;
    RefreshHelpView(HelpDataExtension::GetFirstPage(HelpDataArray()), direction);
}

void HelpPage::SwitchIndex(int index)
{
    _currentIndex = index;
    _currentPage = 0;
    const HelpData* topic = CurrentHelpData();
    // RefreshHelpView reads the page without a null check, so an index without a topic gets a
    // fresh, blank page.
    RefreshHelpView(topic ? HelpDataExtension::GetFirstPage(*topic) : std::make_shared<HelpData::Page>(), FloatDirection::ToUp);
}

// An index outside the topic's pages is ignored and leaves the state as it was, which lets the
// callers below pass one.
void HelpPage::SwitchPage(int pageIndex)
{
    const HelpData* topic = CurrentHelpData();
    if (topic == nullptr || pageIndex < 0 || pageIndex >= static_cast<int>(topic->pages.size()))
        return;
    _currentPage = pageIndex;
    RefreshHelpView(topic->pages[static_cast<size_t>(pageIndex)], FloatDirection::Static);
}

void HelpPage::PreviousPage()
{
    // On the first page this asks for page 0 again, and RefreshHelpView returns because the page
    // object is the same.
    SwitchPage(std::max(0, _currentPage - 1));
}

void HelpPage::NextPage()
{
    const HelpData* topic = CurrentHelpData();
    const int count = topic ? static_cast<int>(topic->pages.size()) : 0;
    // On the last of three pages, 2 + 1 < 3 fails and page 2 is asked for again. Without a topic
    // the count is 0, and SwitchPage turns the resulting -1 away.
    SwitchPage(_currentPage + 1 < count ? _currentPage + 1 : count - 1);
}

// Expects the genre, topic and page indices to be set already, because the buttons, dots and
// progress text are worked out from them and not from the page passed in.
void HelpPage::RefreshHelpView(std::shared_ptr<HelpData::Page> page, FloatDirection direction)
{
    // Pages are told apart by the page objects themselves, which this page keeps alive.
    if (page == _shownPage)
        return;
    _shownPage = page;
    // Both animations of the former page are stopped first, or they would go on writing position
    // and alpha over the new start values.
    _pagePosTween.Kill();
    _pageFadeTween.Kill();
    glm::vec2 offset{0, 0};
    switch (direction) {
    case FloatDirection::ToUp:
        // The offset is where the slide starts and it ends at helpViewPos, so with a positive
        // setting "up" begins below and "left" begins to the right.
        offset = {0, -helpViewOffsetY};
        break;
    case FloatDirection::ToLeft:
        offset = {helpViewOffsetX, 0};
        break;
    case FloatDirection::ToRight:
        offset = {-helpViewOffsetX, 0};
        break;
    // Turning a page within a topic keeps the view in place, so only the fade is seen.
    case FloatDirection::Static:
        break;
    }
    if (helpViewTransform) {
        helpViewTransform->SetAnchoredPosition(helpViewPos + offset);
        _pagePosTween = Platform::UiTweens::AnchorPos(*helpViewTransform, helpViewPos, helpViewPosDuration).SetEase(helpViewPosCurve);
    }
    // Hidden before the contents are replaced; the fade back in starts further down, once texts
    // and buttons are set.
    if (helpViewGroup)
        helpViewGroup->SetAlpha(0);
    for (size_t i = 0; i < genreTransforms.size(); ++i)
        Show(genreTransforms[i], static_cast<int>(i) == _currentGenre);
    for (const auto& text : subtitleTexts)
        if (text)
            text->SetText(page->subtitle);
    for (const auto& text : descriptionTexts)
        if (text)
            text->SetText(page->description);
    // The new page's picture is still due. If the help page is closed, the lookup waits for
    // OnPageOpen.
    m_PictureShown = false;
    if (m_IsOpen)
        ShowPagePicture();
    const HelpData* topic = CurrentHelpData();
    const int count = topic ? static_cast<int>(topic->pages.size()) : 0;
    // With three pages, the first shows only "next", the second both and the last only "previous".
    // A single page shows neither.
    for (const auto& button : pageLastButtons)
        Show(button, count > 1 && _currentPage > 0);
    for (const auto& button : pageNextButtons)
        Show(button, count > 1 && _currentPage < count - 1);
    if (helpViewGroup)
        _pageFadeTween = Platform::UiTweens::Fade(*helpViewGroup, 1, helpViewFadeDuration).SetEase(helpViewFadeCurve);
    RefreshPageDots();
    RefreshProgressText();
}

void HelpPage::OnPageOpen()
{
    m_IsOpen = true;
    ShowPagePicture();
}

void HelpPage::OnPageClose()
{
    m_IsOpen = false;
}

void HelpPage::ShowPagePicture()
{
    if (m_PictureShown || !_shownPage)
        return;
    // Set before the checks below, so the lookup is tried once for each page shown, even if it has
    // no picture, and not again at each opening.
    m_PictureShown = true;
    if (Platform::IsNullOrEmpty(_shownPage->mainTexture))
        return;
    if (std::shared_ptr<Platform::Sprite> picture = UiFactory::Picture(_shownPage->mainTexture.Value()))
        for (const auto& image : helpImages)
            if (image)
                image->SetSprite(picture);
}

void HelpPage::RefreshPageDots()
{
    if (!_pageDotPool)
        return;
    const HelpData* topic = CurrentHelpData();
    const int n = topic ? static_cast<int>(topic->pages.size()) : 0;
    // A topic with one page or none takes no dots, but OnUpdate below still closes the round, so
    // dots of the topic before are not carried over.
    if (n > 1)
        for (int i = 0; i < n; ++i) {
            Platform::Image* dot = _pageDotPool->GetObject();
            // Spreads the dots evenly around the centre: four dots with a spacing of 30 land at
            // -45, -15, 15 and 45.
            dot->GetRectTransform()->SetAnchoredPosition(
                {pageDotSpacing * static_cast<float>(i) - pageDotSpacing * static_cast<float>(n - 1) * 0.5f, 0});
            const bool selected = i == _currentPage;
            dot->SetSprite(selected ? pageDotTextureSelected : pageDotTextureUnselected);
            dot->SetColor(selected ? pageDotColorSelected : pageDotColorUnselected);
        }
    _pageDotPool->OnUpdate();
}

// Counts topics and not pages, starting from one: the third of nine topics reads "3/9".
void HelpPage::RefreshProgressText()
{
    // The position of the topic shown among the genre's topics.
    if (progressText)
        progressText->SetText(Platform::FormatInt(_currentIndex + 1) + "/" + Platform::FormatInt(static_cast<int64_t>(HelpDataArray().size())));
}

}  // namespace Oskelt
