/*
 * Plays a list of lines one at a time: StartPlay copies the list, opens the root object and calls
 * NextLine, which the button then calls on each press. NextLine is the whole state machine,
 * choosing between finishing the typing line, closing the root and showing the line at
 * m_CurrentIndex. SetSceneData has to come before Awake, which subscribes to the button only if it
 * is there.
 */
#include "game/UI/Scene/GameplayScene/Exercise/ExerciseHelpController.h"

#include "game/Settings/TextSettings.h"
#include "game/VNCore/Architecture/__Abstractions__/IDialogBoxController.h"
#include "game/VNCore/Utils/IntCompleteToken.h"
#include "platform/Core/GameObject.h"
#include "platform/Strings/Utf16.h"
#include "platform/Tween/Tweens.h"
#include "platform/UI/Button.h"

namespace Oskelt {

// One token for the player's whole life: each line's typing runs under it, so Kill and Complete
// can find whichever line is typing.
ExerciseHelpController::ExerciseHelpController() : m_TextCompleteToken(IntCompleteToken::GetToken()) {}

void ExerciseHelpController::SetSceneData(Platform::GameObject* objectCache, Platform::Button* nextButton,
                                          IDialogBoxController* dialogBox)
{
    m_ObjectCache = objectCache;
    m_NextButton = nextButton;
    m_DialogBox = dialogBox;
}

void ExerciseHelpController::Awake()
{
    if (m_Wired || !m_NextButton)
        return;
    // Keeps a second Awake from subscribing again, which would make one press count twice.
    m_Wired = true;
    const Platform::Ref<ExerciseHelpController> self(this);
    m_NextButton->OnClick.Subscribe([self] {
        if (self)
            self->NextLine();
    });
}

void ExerciseHelpController::StartPlay(const std::vector<ExerciseDialogue>& dialogue)
{
    // A line of the dialogue it replaces may still be typing: it is dropped, not finished, so the
    // first line of the new dialogue shows at once.
    Platform::Tweens::Kill(m_TextCompleteToken);
    m_CurrentDialogue = dialogue;
    m_CurrentIndex = 0;
    if (m_ObjectCache)
        m_ObjectCache->SetActive(true);
    NextLine();
}

bool ExerciseHelpController::IsPlaying() const { return m_ObjectCache && m_ObjectCache->ActiveSelf(); }

void ExerciseHelpController::NextLine()
{
    // A line still typing is only finished by this press.
    if (Platform::Tweens::Complete(m_TextCompleteToken) > 0)
        return;
    // With two lines the index is 2 once the second is shown, so the press after it has finished
    // typing closes the root. An empty dialogue closes at once.
    if (m_CurrentIndex >= static_cast<int>(m_CurrentDialogue.size())) {
        if (m_ObjectCache)
            m_ObjectCache->SetActive(false);
        return;
    }
    const ExerciseDialogue& line = m_CurrentDialogue[static_cast<std::size_t>(m_CurrentIndex)];
    ++m_CurrentIndex;
    if (m_DialogBox == nullptr)
        return;
    m_DialogBox->SetName(line.Name);
    m_DialogBox->ClearText();
    const std::string& text = line.Description.ValueOrEmpty();
    // The duration grows with the text's length in UTF-16 units, so long and short lines type at
    // the same pace.
    m_DialogBox->SetText(text, TextSettings::TextSpeedReal() * static_cast<float>(Platform::Utf16Length(text)),
                         m_TextCompleteToken);
}

}  // namespace Oskelt
