#pragma once
// Puts a background on a scene (prepared when the script is set).

#include "game/VNCore/Command/__Base__/CommandBase.h"
#include "game/VNCore/Command/__Base__/PreparedStageObject.h"
#include "game/VNCore/Architecture/__Abstractions__/IDisposable.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

class AddBackGround : public CommandBase, public CommandBase::IPreloadable, public IDisposable {
public:
    /// Picture under "BackGround/".
    Platform::NullableString FilePath;
    /// Rule-map name (not applied when added).
    Platform::NullableString RuleMap;
    /// Target scene; empty or unknown: the default scene.
    Platform::NullableString VNSceneKey;
    /// Key of the new background within the scene.
    Platform::NullableString VNBackGroundKey;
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
    /// Opacity.
    float ColorA = 1;
    /// Blur size.
    float BlurSize = 0;

    /// Performs the command.
    void Execute() override;
    /// Prepares or queues what the command will show (when the script is set).
    void Preload() override;
    /// Destroys the prepared object unless it was handed to its scene or manager.
    void Dispose() override;

private:
    PreparedStageObject m_Instance;

    PLATFORM_RECORD_DERIVED(AddBackGround, CommandBase, FilePath, RuleMap, VNSceneKey, VNBackGroundKey, PosX, PosY,
                            PosZ, RotX, RotY, RotZ, ScaleX, ScaleY, ScaleZ, ColorR, ColorG, ColorB, ColorA, BlurSize)
};

}  // namespace Oskelt
