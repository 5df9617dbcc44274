/*
 * Turns a quiz asset into a shared ExerciseData; a missing, empty or unreadable asset becomes a
 * logged error and a null result, so callers test the pointer instead of catching.
 */
#include "game/VNCore/SharedData/ExerciseData.h"

#include "platform/Assets/AssetStore.h"
#include "platform/Core/Log.h"
#include "platform/Json/Json.h"

namespace Oskelt {

std::shared_ptr<ExerciseData> ExerciseDataObject::Load(const std::string& name)
{
    const std::string path = PathOf(name);
    try {
        const std::optional<std::string> text = Platform::AssetStore::Shared().LoadText(Platform::AssetKind::Data, path);
        if (!text) {
            Platform::Log::Error("Quiz " + path + " is missing");
            return nullptr;
        }
        // Parsing can yield no value without throwing; that case is logged apart from malformed
        // text, which reaches the catch below.
        std::optional<ExerciseDataObject> asset = Platform::FromJson<ExerciseDataObject>(*text);
        if (!asset) {
            Platform::Log::Error("Quiz " + path + " is empty");
            return nullptr;
        }
        return std::make_shared<ExerciseData>(std::move(asset->CurrentData));
    } catch (const std::exception& error) {
        Platform::Log::Error("Quiz " + path + " could not be read: " + error.what());
        return nullptr;
    }
}

}  // namespace Oskelt
