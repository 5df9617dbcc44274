/*
 * Completes a set of engine callbacks from one process-wide set shared by every caller.
 */
#include "game/VNCore/Architecture/__Abstractions__/VNCoreServices.h"

namespace Oskelt {

VNCoreServices& VNCoreServices::Defaults()
{
    static VNCoreServices defaults;
    return defaults;
}

VNCoreServices VNCoreServices::WithDefaults() const
{
    // Works on a copy: later changes to Defaults() do not reach it, and a member empty in both
    // sets stays empty.
    VNCoreServices result = *this;
    const VNCoreServices& defaults = Defaults();
    if (!result.GetScript)
        result.GetScript = defaults.GetScript;
    if (!result.ClearSpriteCache)
        result.ClearSpriteCache = defaults.ClearSpriteCache;
    if (!result.SubscribeFontChanged)
        result.SubscribeFontChanged = defaults.SubscribeFontChanged;
    if (!result.CreateSceneManager)
        result.CreateSceneManager = defaults.CreateSceneManager;
    if (!result.CreateOutputManager)
        result.CreateOutputManager = defaults.CreateOutputManager;
    return result;
}

}  // namespace Oskelt
