#pragma once
// Fades a character figure onto a scene with a starting pose (prepared when the script is set).
// Its behaviour comes with the views and stage objects it drives; until then Execute() fails
// with CommandNotAvailableError.

#include "game/VNCore/Command/__Base__/AsyncableCommandBase.h"
#include "game/VNCore/Architecture/__Abstractions__/IDisposable.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

class AddCharacter : public AsyncableCommandBase, public CommandBase::IPreloadable, public IDisposable {
public:
    /// Character ID in the character table.
    Platform::NullableString CharacterID;
    /// Target scene; empty or unknown: the default scene.
    Platform::NullableString VNSceneKey;
    /// Key of the figure within the scene.
    Platform::NullableString VNCharacterKey;
    /// Local position x.
    float PosX = 0;
    /// Local position y.
    float PosY = 0;
    /// Local position z.
    float PosZ = 0;
    /// Local rotation x, degrees.
    float RotX = 0;
    /// Local rotation y, degrees.
    float RotY = 0;
    /// Local rotation z, degrees.
    float RotZ = 0;
    /// Local scale x.
    float ScaleX = 1;
    /// Local scale y.
    float ScaleY = 1;
    /// Local scale z.
    float ScaleZ = 1;
    /// Tint red.
    float ColorR = 1;
    /// Tint green.
    float ColorG = 1;
    /// Tint blue.
    float ColorB = 1;
    /// Opacity reached by the fade-in.
    float ColorA = 1;
    /// Blur size.
    float Blur = 0;
    /// Darkness.
    float Darkness = 0;
    /// Kept for scripts; the opacity comes from ColorA.
    float Alpha = 1;
    /// Starting pose; empty: the default pose of a simple character.
    Platform::NullableString Pose;

    /// Defaults as declared; sets Duration to 0.5 s and draws the completion token.
    AddCharacter();

    /// Not available yet: throws CommandNotAvailableError.
    void Execute() override;
    /// Nothing is loaded until the command's behaviour is built.
    void Preload() override;
    /// Nothing to finish: the command never starts an effect yet.
    void End() override;
    /// Nothing is prepared yet, so nothing to release.
    void Dispose() override;

private:
    int m_CompleteToken;

    PLATFORM_RECORD_DERIVED(AddCharacter, AsyncableCommandBase, CharacterID, VNSceneKey, VNCharacterKey, PosX, PosY,
                            PosZ, RotX, RotY, RotZ, ScaleX, ScaleY, ScaleZ, ColorR, ColorG, ColorB, ColorA, Blur,
                            Darkness, Alpha, Pose)
};

}  // namespace Oskelt
