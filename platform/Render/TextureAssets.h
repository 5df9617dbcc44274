#pragma once
// Pictures of the application package as textures: `store.Load<Texture2D>("BackGround/教室/早")`
// decodes the PNG on one of the store's worker threads (premultiplying it there) and uploads it
// on the main thread. The textures are bilinear, clamped, without mipmaps, and not readable.
//
// A picture only ever shown smaller than its pixels can be kept reduced instead:
// `store.Load<ReducedPicture>(path)` gives the texture at the scale the loader was registered
// with, reduced while decoding, so the full-size picture is neither held nor uploaded.

#include <memory>

#include <glm/vec2.hpp>

namespace Platform {

class AssetStore;
class Sprite;
class Texture2D;

/// A picture kept at a fraction of its pixel size.
struct ReducedPicture {
    std::shared_ptr<Texture2D> Texture;
    glm::ivec2 SourceSize{0};  // the picture's own size in pixels

    /// A sprite of the whole texture measuring as many world units as the full-size picture
    /// would at 100 pixels a unit.
    std::shared_ptr<Sprite> MakeSprite() const;
};

class TextureAssets {
public:
    /// Registers the PNG loader of Texture2D with `store`.
    static void RegisterLoaders(AssetStore& store);
    /// Registers the PNG loader of ReducedPicture with `store`: pictures at `scale` (above 0, at
    /// most 1) of their size, each side rounded to nearest.
    static void RegisterReducedLoader(AssetStore& store, float scale);
};

}  // namespace Platform
