#pragma once
// The quiz's dialogue player: plays the opening dialogue and the help dialogues line by line in
// the quiz's own dialog box. A press of its next button while a line is typing finishes the line;
// the next press shows the next line; after the last line the box closes.

#include <vector>

#include "game/VNCore/SharedData/ExerciseData.h"
#include "platform/Core/Component.h"
#include "platform/Core/Object.h"

namespace Platform {
class Button;
class GameObject;
}  // namespace Platform

namespace Oskelt {

class IDialogBoxController;

class ExerciseHelpController : public Platform::Component {
public:
    ExerciseHelpController();

    /// Hands the player its parts (scene data): its root, its next button and its dialog box.
    void SetSceneData(Platform::GameObject* objectCache, Platform::Button* nextButton, IDialogBoxController* dialogBox);

    /// Plays `dialogue` from its first line.
    void StartPlay(const std::vector<ExerciseDialogue>& dialogue);
    /// One press of the next button.
    void NextLine();

    /// The next line to show.
    int CurrentIndex() const { return m_CurrentIndex; }
    /// Whether the dialogue is open.
    bool IsPlaying() const;

protected:
    void Awake() override;

private:
    Platform::Ref<Platform::GameObject> m_ObjectCache;
    Platform::Ref<Platform::Button> m_NextButton;
    IDialogBoxController* m_DialogBox = nullptr;
    std::vector<ExerciseDialogue> m_CurrentDialogue;
    int m_CurrentIndex = 0;
    int m_TextCompleteToken;
    bool m_Wired = false;
};

}  // namespace Oskelt
