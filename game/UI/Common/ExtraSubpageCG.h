#pragma once
// The picture gallery: a list of characters beside a grid of the chosen character's pictures,
// four to a row; only the rows from the scroll offset down are taken from the pool.

#include <functional>
#include <optional>
#include <vector>

#include "game/Plugins/Ostrel/Ostrel.h"
#include "game/UI/Common/ExtraPages.h"
#include "game/UI/Data/ExtraCGConfig.h"

namespace Platform {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class ScrollView;
class Text;
}  // namespace Platform

namespace Oskelt {

/// One picture of the grid.
class ExtraCGButton : public Platform::Component {
public:
    Platform::Ref<Platform::RectTransform> rectTransform;
    Platform::Ref<ButtonEx> targetButton;
    Platform::Ref<Platform::Image> targetImage;
    /// The entry shown this frame.
    const ExtraCGData* CurrentData = nullptr;
};

class ExtraSubpageCG : public ExtraSubpage {
public:
    /// Makes one picture button under the given parent.
    using ButtonTemplate = std::function<ExtraCGButton*(Platform::Transform* parent)>;

    Platform::Ref<Platform::Image> selectBar;
    std::vector<Platform::Ref<Platform::Button>> characterButtons;
    std::vector<ExtraCGConfig> configs;
    Platform::Ref<Platform::Text> titleText;
    Platform::Ref<Platform::ScrollView> gridView;
    ButtonTemplate cgButtonTemplate;
    int cgButtonMaxCount = 12;
    Platform::Ref<Platform::CanvasGroup> previewGroup;
    Platform::Ref<Platform::Image> previewImage;

    void OnPageInit() override;
    /// Shows character `index`'s pictures, sliding the bar when `animated`.
    void SwitchCharacter(int index, bool animated);
    /// Sizes the grid for the chosen character's entries.
    void RefreshImageGrid();
    /// A picture's click (no preview in this gallery).
    void ShowPreview(const ExtraCGData* data);

    int SelectedCharacter() const { return _nowIndex; }
    /// The entries taken this frame, by index.
    const std::vector<int>& TakenEntries() const { return m_Taken; }
    /// The picture buttons of the pool.
    std::vector<ExtraCGButton*> Buttons() const;

protected:
    void Update() override;

private:
    const std::vector<ExtraCGData>* Entries() const;

    int _nowIndex = 0;
    std::optional<Ostrel<ExtraCGButton>> _cgButtonPool;
    std::vector<int> m_Taken;
};

}  // namespace Oskelt
