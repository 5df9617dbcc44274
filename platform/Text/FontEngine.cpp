/*
 * Starts FreeType on the first request and hands out shared references to it, so that
 * FT_Done_FreeType runs only once the engine and the last face holding a reference have let go.
 */
#include "platform/Text/FontEngine.h"

#include <stdexcept>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace Platform {
namespace {

FontEngine::LibraryHandle& Current()
{
    static FontEngine::LibraryHandle library;
    return library;
}

}  // namespace

FontEngine::LibraryHandle FontEngine::Library()
{
    LibraryHandle& library = Current();
    if (!library) {
        FT_Library raw = nullptr;
        if (FT_Init_FreeType(&raw) != 0)
            throw std::runtime_error("FreeType could not be started");
        library = LibraryHandle(raw, [](FT_LibraryRec_* handle) { FT_Done_FreeType(handle); });
    }
    return library;
}

void FontEngine::Reset()
{
    Current().reset();
}

}  // namespace Platform
