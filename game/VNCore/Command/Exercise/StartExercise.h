#pragma once
// Halts the story for a quiz; the points earned are added to the knowledge score and saved with the game.
// Its behaviour comes with the views and stage objects it drives; until then Execute() fails
// with CommandNotAvailableError.

#include "game/VNCore/Command/__Base__/PersistentCommandBase.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

class StartExercise : public PersistentCommandBase, public CommandBase::IPreloadable, public CommandBase::IEndable {
public:
    /// Quiz asset "Exercise/" + name.
    Platform::NullableString ExerciseName;

    /// Not available yet: throws CommandNotAvailableError.
    void Execute() override;
    /// Nothing is loaded until the command's behaviour is built.
    void Preload() override;
    /// Nothing to finish: the command never starts an effect yet.
    void End() override;

    PLATFORM_RECORD_DERIVED(StartExercise, PersistentCommandBase, ExerciseName)
};

}  // namespace Oskelt
