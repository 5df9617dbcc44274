#pragma once
// How the game plugs its stage into the engine: the scene and output managers every engine
// makes, and the stage's templates. Also the typed access the stage commands use.

namespace Oskelt {

class OutputManager;
class VNCore;
class VNSceneManager;

class StageServices {
public:
    /// Makes every engine register a VNSceneManager and an OutputManager, and registers the
    /// stage's templates. Start-up (and a test) calls it once before the first engine is made.
    static void Register();
    /// The engine's scene manager; throws when it has none.
    static VNSceneManager& Scenes(VNCore& core);
    /// The engine's output manager; throws when it has none.
    static OutputManager& Outputs(VNCore& core);
};

}  // namespace Oskelt
