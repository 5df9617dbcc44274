#pragma once
// The splash scene: the shared-services object (made once per run, then kept), the canvas of the
// splash pictures and the controller that plays them.

namespace Oskelt {

/// Resource paths of the splash pictures, in play order.
inline constexpr const char* c_SplashPicturePaths[] = {"Splash/Oskelt", "Splash/Studio"};

/// Builds the splash scene into the current world (the builder registered as "SplashScene").
void BuildSplashScene();

}  // namespace Oskelt
