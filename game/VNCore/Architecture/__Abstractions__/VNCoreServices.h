#pragma once
// What the engine takes from outside itself: where scripts come from, the sprite cache it clears
// on reset, and the stage services it registers. An empty member falls back to the process-wide
// default in Defaults(), which start-up code (or a test) fills in.

#include <functional>
#include <memory>
#include <string>

namespace Oskelt {

class ScriptModel;
class IVNSceneManager;
class IOutputManager;

struct VNCoreServices {
    /// Builds a script by registry name; throws "Script not found: " + name when there is none.
    std::function<std::shared_ptr<ScriptModel>(const std::string& name)> GetScript;
    /// Clears the sprite cache (every reset of the engine).
    std::function<void()> ClearSpriteCache;
    /// Subscribes a handler to the user-font change and returns the action that unsubscribes it
    /// (the backlog measures its entries again after a font change).
    std::function<std::function<void()>(std::function<void()> handler)> SubscribeFontChanged;
    /// Makes the stage's scene manager, registered ninth; none: no scene manager is registered.
    std::function<std::shared_ptr<IVNSceneManager>()> CreateSceneManager;
    /// Makes the stage's output manager, registered tenth; none: no output manager is registered.
    std::function<std::shared_ptr<IOutputManager>()> CreateOutputManager;

    /// The process-wide defaults used for every empty member.
    static VNCoreServices& Defaults();
    /// This set with every empty member taken from Defaults().
    VNCoreServices WithDefaults() const;
};

}  // namespace Oskelt
