#pragma once
// Puts a picture on a scene (prepared when the script is set).

#include "game/VNCore/Command/__Base__/CommandBase.h"
#include "game/VNCore/Command/__Base__/PreparedStageObject.h"
#include "game/VNCore/Architecture/__Abstractions__/IDisposable.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

class AddImage : public CommandBase, public CommandBase::IPreloadable, public IDisposable {
public:
    /// Picture under "Image/".
    Platform::NullableString FilePath;
    /// Target scene; empty or unknown: the default scene.
    Platform::NullableString VNSceneKey;
    /// Key of the new picture within the scene.
    Platform::NullableString VNImageKey;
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

    /// Performs the command.
    void Execute() override;
    /// Prepares or queues what the command will show (when the script is set).
    void Preload() override;
    /// Destroys the prepared object unless it was handed to its scene or manager.
    void Dispose() override;

private:
    PreparedStageObject m_Instance;

    PLATFORM_RECORD_DERIVED(AddImage, CommandBase, FilePath, VNSceneKey, VNImageKey, PosX, PosY, PosZ, RotX, RotY,
                            RotZ, ScaleX, ScaleY, ScaleZ, ColorR, ColorG, ColorB, ColorA)
};

}  // namespace Oskelt
