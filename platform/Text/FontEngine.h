#pragma once
// The FreeType library that font faces are opened with. Each face keeps the library it was
// opened with alive, so resetting the engine never breaks a font already made.

#include <memory>

struct FT_LibraryRec_;

namespace Platform {

class FontEngine {
public:
    using LibraryHandle = std::shared_ptr<FT_LibraryRec_>;

    /// The library new faces are opened with, started on first use; throws std::runtime_error
    /// when FreeType cannot start.
    static LibraryHandle Library();
    /// Lets go of the engine's library: faces already open keep theirs until they close, the
    /// next face opened starts a fresh one.
    static void Reset();
};

}  // namespace Platform
