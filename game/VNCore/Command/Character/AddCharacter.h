#pragma once
// Fades a character figure onto a scene with a starting pose (prepared when the script is set).

#include "game/VNCore/Command/__Base__/AsyncableCommandBase.h"
#include "game/VNCore/Command/__Base__/PreparedStageObject.h"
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

    /// Performs the command.
    void Execute() override;
    /// Prepares or queues what the command will show (when the script is set).
    void Preload() override;
    /// Completes every change carrying the command's token.
    void End() override;
    /// Destroys the prepared object unless it was handed to its scene or manager.
    void Dispose() override;

private:
    PreparedStageObject m_Instance;
    int m_CompleteToken;

    PLATFORM_RECORD_DERIVED(AddCharacter, AsyncableCommandBase, CharacterID, VNSceneKey, VNCharacterKey, PosX, PosY,
                            PosZ, RotX, RotY, RotZ, ScaleX, ScaleY, ScaleZ, ColorR, ColorG, ColorB, ColorA, Blur,
                            Darkness, Alpha, Pose)
};

}  // namespace Oskelt
