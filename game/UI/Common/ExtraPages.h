#pragma once
// The menu's extra page: four sub-pages behind four tabs (the gallery, music, voice, reward), of
// which only the gallery has content, and the empty sub-pages.

#include <memory>
#include <vector>

#include "game/UI/Common/MenuPageBase.h"
#include "platform/Core/Object.h"

namespace Platform {
class Image;
class Sprite;
}  // namespace Platform

namespace Oskelt {

class ButtonEx;

enum class ExtraSubpageIndex { CG = 0, Music = 1, Voice = 2, Reward = 3 };

/// Base of the extra page's sub-pages.
class ExtraSubpage : public MenuPageBase {};
class ExtraSubpageMusic : public ExtraSubpage {};
class ExtraSubpageVoice : public ExtraSubpage {};
class ExtraSubpageReward : public ExtraSubpage {};

class ExtraPage : public MenuPageBase {
public:
    /// The tabs, in sub-page order.
    std::vector<Platform::Ref<ButtonEx>> extraButtons;
    /// The sub-pages, same order and length.
    std::vector<Platform::Ref<ExtraSubpage>> extraSubpages;
    std::shared_ptr<Platform::Sprite> extraButtonTextureOn, extraButtonTextureOff;

    void OnPageInit() override;
    /// Shows sub-page `index` and marks its tab.
    void SwitchSubpages(ExtraSubpageIndex index);
};

}  // namespace Oskelt
