#pragma once
// Pictures of the UI kept at no more pixels than the largest screen shows of them: reduced while
// decoded, by the area filter, when the canvas is drawn smaller than its reference size on the
// desktop and the window alike. Drawn 1:1 there, they look as the full picture minified on the GPU
// would, and cost a fraction of its memory (the title's backdrop: 8 MB instead of 13 at 1920 x 1080).

#include <memory>
#include <string>

#include <glm/vec2.hpp>

namespace Platform {
class Sprite;
}

namespace Oskelt {

/// The scale (at most 1) that keeps a picture of `pictureSize` at least as large as `screenSize`
/// on both sides; 1 when either size is empty.
float ScreenFillingScale(glm::ivec2 pictureSize, glm::ivec2 screenSize);

/// The largest screen the window can show: the desktop or the window, whichever is larger on each
/// side; empty without an application.
glm::ivec2 LargestScreenSize();

/// The picture at `path` of the application package, shown over `shownSize` canvas units (the
/// whole reference canvas: a backdrop), loaded now at ScreenFillingScale for the pixels those units
/// cover on LargestScreenSize(), measuring as many world units as the full picture; null, with
/// the warning "加载 <path> 失败", when it is missing or cannot be decoded.
std::shared_ptr<Platform::Sprite> LoadPictureForScreen(const std::string& path, glm::vec2 shownSize);

}  // namespace Oskelt
