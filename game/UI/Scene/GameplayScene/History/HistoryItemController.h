#pragma once
// One backlog row: the speaker's name and the text (choices in violet), a timeline marker (a voice
// replay button for a line with a voice, a dot without), and the text's clickable area that
// chooses the entry. A row drawn for the first time takes its text's rendered size into the entry.

#include <memory>
#include <optional>

#include "game/VNCore/SharedData/History.h"
#include "platform/Core/Color.h"
#include "platform/Core/Component.h"
#include "platform/Core/Event.h"
#include "platform/Core/Object.h"

namespace Platform {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace Platform

namespace Oskelt {

class ButtonEx;

class HistoryItemController : public Platform::Component {
public:
    /// Text colour of choice entries.
    static const Platform::Color c_ChoiceColor;
    /// Width of a row.
    static constexpr float c_Width = 2230;

    /// What the row template gives the controller.
    struct SceneData {
        Platform::Ref<Platform::RectTransform> RectTransform;
        Platform::Ref<Platform::Text> NameText;
        Platform::Ref<Platform::Text> ContentText;
        Platform::Ref<Platform::Button> ContentButton;
        Platform::Ref<ButtonEx> ReplayVoiceButton;
        Platform::Ref<Platform::RectTransform> ContentButtonRectTransform;
        Platform::Ref<Platform::Image> LineUp;
        Platform::Ref<Platform::Image> LineDown;
        Platform::Ref<Platform::Image> DotImage;
    };

    /// Hands the row its parts.
    void SetSceneData(SceneData data) { m_Data = std::move(data); }
    /// The parts (tests and layout checks).
    const SceneData& Parts() const { return m_Data; }
    /// The row's rectangle.
    Platform::RectTransform* RectTransform() const { return m_Data.RectTransform.Get(); }

    /// Shows `entry` in a row `addHeight` taller than its text needs.
    void SetData(const std::shared_ptr<History>& entry, float addHeight);
    /// The entry shown (null when none).
    const std::shared_ptr<History>& Entry() const { return m_History; }
    /// Whether the row still has to take its text's rendered size.
    bool ShouldResize() const { return m_ShouldResize; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ApplyUserFont();

    SceneData m_Data;
    std::shared_ptr<History> m_History;
    bool m_ShouldResize = false;
    bool m_Wired = false;
    std::optional<Platform::Event<>::Id> m_FontHandler;
};

}  // namespace Oskelt
