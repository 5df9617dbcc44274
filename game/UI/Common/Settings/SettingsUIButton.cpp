/*
 * Passes the clicks of one button on to a list of listeners and shows a short text in a badge that
 * disappears when there is nothing to show.
 */
#include "game/UI/Common/Settings/SettingsUIButton.h"

#include <algorithm>
#include <cctype>

#include "game/Utils/ButtonEx.h"
#include "platform/Core/GameObject.h"
#include "platform/UI/Image.h"
#include "platform/UI/Text.h"

namespace Oskelt {

void SettingsUIButton::Awake()
{
    Platform::Ref<SettingsUIButton> self(this);
    if (targetButton)
        targetButton->OnClick.Subscribe([self] {
            if (!self)
                return;
            // Runs over a copy, so a listener that adds another one cannot invalidate the loop.
            const auto listeners = self->_onClick;
            for (const auto& listener : listeners)
                listener();
        });
}

void SettingsUIButton::AddListener(std::function<void()> onClick)
{
    _onClick.push_back(std::move(onClick));
}

void SettingsUIButton::SetValue(const std::string& value)
{
    // An empty string counts as blank too, since all_of is true for an empty range. The unsigned
    // char keeps isspace defined for the bytes of non-ASCII text.
    const bool blank = std::all_of(value.begin(), value.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    if (valueMiniText && !blank)
        valueMiniText->SetText(value);
    if (valueMiniImage)
        valueMiniImage->GetGameObject().SetActive(!blank);
}

}  // namespace Oskelt
