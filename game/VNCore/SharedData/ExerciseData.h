#pragma once
// A quiz as authored in a data asset "Exercise/" + name: an opening dialogue and the questions,
// each with its picture, where its markers go, its points, its right answer and a chain of help
// dialogues. Every list may be empty.

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/Json/FieldTable.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

/// A position on a question picture, written {"x":…,"y":…}.
struct ExercisePosition {
    float x = 0;
    float y = 0;

    glm::vec2 ToVec2() const { return {x, y}; }

    PLATFORM_RECORD(ExercisePosition, x, y)
};

/// One line of a quiz dialogue.
struct ExerciseDialogue {
    /// The speaker shown.
    Platform::NullableString Name;
    /// The line, typed out at the player's text speed.
    Platform::NullableString Description;

    PLATFORM_RECORD(ExerciseDialogue, Name, Description)
};

/// One press of the help button.
struct ExerciseHelpData {
    std::vector<ExerciseDialogue> Dialogues;

    PLATFORM_RECORD(ExerciseHelpData, Dialogues)
};

struct QuestionData {
    /// Resource path of the question picture, shown at its own size.
    Platform::NullableString QuestionSprite;
    /// Show the shadow picture behind the question.
    bool ShowShadow = false;
    /// Points for a right answer.
    int Score = 0;
    /// Where the chosen answer's marker goes on the picture.
    ExercisePosition AnswerPos;
    /// Per answer index, where the choice-line marker goes.
    std::vector<ExercisePosition> ChoiceLinePos;
    /// Index of the right answer.
    int CorrectAnswerIndex = 0;
    /// Help dialogues; each press plays the next one and stays on the last.
    std::vector<ExerciseHelpData> HelpInfos;

    PLATFORM_RECORD(QuestionData, QuestionSprite, ShowShadow, Score, AnswerPos, ChoiceLinePos, CorrectAnswerIndex,
                    HelpInfos)
};

struct ExerciseData {
    /// Lines played in the quiz's dialog box when it opens; none when empty.
    std::vector<ExerciseDialogue> EnterDialogue;
    /// The questions in order.
    std::vector<QuestionData> Questions;

    PLATFORM_RECORD(ExerciseData, EnterDialogue, Questions)
};

/// The data asset itself.
struct ExerciseDataObject {
    ExerciseData CurrentData;

    /// The resource path of quiz `name`.
    static std::string PathOf(const std::string& name) { return "Exercise/" + name; }
    /// Reads the quiz `name` from the application package; none (logged) when it is missing or damaged.
    static std::shared_ptr<ExerciseData> Load(const std::string& name);

    PLATFORM_RECORD(ExerciseDataObject, CurrentData)
};

}  // namespace Oskelt
