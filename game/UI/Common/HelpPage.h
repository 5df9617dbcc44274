#pragma once
// The menu's help page: topics of two genres (how to play, descriptions) in a list that draws only
// the rows near the visible part; the selected topic's page (subtitle, rich text, picture) slides
// and fades in, with previous and next buttons and page dots for topics of several pages. A
// page's picture is loaded once the help page is open, not while it waits hidden in the menu.

#include <memory>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "game/Plugins/Ostrel/Ostrel.h"
#include "game/UI/Common/MenuPageBase.h"
#include "game/UI/Data/HelpData.h"
#include "platform/Core/Color.h"
#include "platform/Tween/AnimationCurve.h"
#include "platform/Tween/Tween.h"

namespace Platform {
class CanvasGroup;
class Image;
class RectTransform;
class ScrollView;
class Sprite;
class Text;
}  // namespace Platform

namespace Oskelt {

class ButtonEx;
class HelpButton;

class HelpPage : public MenuPageBase {
public:
    /// Where a newly shown page comes from.
    enum class FloatDirection { Static = 0, ToUp = 1, ToLeft = 2, ToRight = 3 };
    /// Makes one topic row under the given parent.
    using RowTemplate = std::function<HelpButton*(Platform::Transform* parent)>;

    HelpConfig config;
    Platform::Ref<ButtonEx> manualButton, descriptionButton;
    Platform::Ref<Platform::Image> genreSelectBar;
    int genreLength = 2;
    float genreSwitchDuration = 0.35f;
    std::vector<Platform::Ref<Platform::RectTransform>> genreTransforms;
    Platform::Ref<Platform::ScrollView> listScrollView;
    RowTemplate listButtonTemplate;
    glm::vec2 listButtonPosOrigin{0, -40};
    float listButtonPosSpacing = 80;
    int listButtonMaxCount = 16;
    Platform::Ref<Platform::RectTransform> helpViewTransform;
    Platform::Ref<Platform::CanvasGroup> helpViewGroup;
    std::vector<Platform::Ref<Platform::Text>> subtitleTexts;
    std::vector<Platform::Ref<Platform::Text>> descriptionTexts;
    std::vector<Platform::Ref<Platform::Image>> helpImages;
    glm::vec2 helpViewPos{0, 0};
    float helpViewOffsetX = 120;
    float helpViewOffsetY = 80;
    float helpViewPosDuration = 0.4f;
    float helpViewFadeDuration = 0.3f;
    Platform::AnimationCurve helpViewPosCurve;
    Platform::AnimationCurve helpViewFadeCurve;
    std::vector<Platform::Ref<ButtonEx>> pageLastButtons, pageNextButtons;
    Platform::Ref<Platform::Text> progressText;
    Platform::Ref<Platform::RectTransform> pageDotTransform;
    Platform::Ref<Platform::Image> pageDotTemplate;
    std::shared_ptr<Platform::Sprite> pageDotTextureUnselected, pageDotTextureSelected;
    Platform::Color pageDotColorUnselected{1, 1, 1, 0.45f}, pageDotColorSelected{1, 1, 1, 1};
    float pageDotSpacing = 36;

    /// Shows genre `genre` from its first topic (again only when `isForced`).
    void SwitchGenre(int genre, bool isForced);
    /// Shows topic `index` of the current genre from its first page.
    void SwitchIndex(int index);
    /// Shows page `pageIndex` of the current topic.
    void SwitchPage(int pageIndex);
    /// The previous-page step.
    void PreviousPage();
    /// The next-page step.
    void NextPage();

    int CurrentGenre() const { return _currentGenre; }
    int CurrentIndex() const { return _currentIndex; }
    int CurrentPage() const { return _currentPage; }
    /// The page shown last.
    const std::shared_ptr<HelpData::Page>& ShownPage() const { return _shownPage; }
    /// The topics drawn now (in draw order).
    const std::vector<int>& DrawnRows() const { return m_DrawnRows; }
    /// The rows of the pool.
    std::vector<HelpButton*> Rows() const;
    /// The page dots of the pool.
    std::vector<Platform::Image*> Dots() const;

protected:
    void Awake() override;
    void Update() override;
    void OnPageOpen() override;
    void OnPageClose() override;

private:
    const std::vector<HelpData>& HelpDataArray() const;
    const HelpData* CurrentHelpData() const;
    void UpdateListPool();
    void RefreshListView();
    void RefreshHelpView(std::shared_ptr<HelpData::Page> page, FloatDirection direction);
    void ShowPagePicture();
    void RefreshPageDots();
    void RefreshProgressText();

    std::optional<Ostrel<HelpButton>> _listButtonPool;
    std::optional<Ostrel<Platform::Image>> _pageDotPool;
    Platform::Tween _genreSelectTween;
    int _currentGenre = 0;
    int _currentIndex = 0;
    int _currentPage = 0;
    Platform::Tween _pagePosTween, _pageFadeTween;
    std::shared_ptr<HelpData::Page> _shownPage;
    std::vector<int> m_DrawnRows;
    bool m_IsOpen = false;
    bool m_PictureShown = false;  // the shown page's picture is in the images
};

}  // namespace Oskelt
