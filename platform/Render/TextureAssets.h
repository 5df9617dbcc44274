#pragma once
// Pictures of the application package as textures: `store.Load<Texture2D>("BackGround/教室/早")`
// decodes the PNG on the store's background worker (premultiplying it there) and uploads it on
// the main thread. The textures are bilinear, clamped, without mipmaps, and not readable.

namespace Platform {

class AssetStore;

class TextureAssets {
public:
    /// Registers the PNG loader of Texture2D with `store`.
    static void RegisterLoaders(AssetStore& store);
};

}  // namespace Platform
