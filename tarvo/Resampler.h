#pragma once
// Resampling of a picture to a new size, one axis after the other.
//
// A side that shrinks (or keeps its size) averages, for each new pixel, exactly the stretch of old
// pixels it covers, each weighted by how much of it lies inside; halving averages pairs. A side that
// grows interpolates linearly between the two nearest old pixel centres, edges held. RGBA pictures
// are filtered with colour weighted by alpha, so transparent pixels lend no colour to their
// neighbours.

#include <cstdint>

#include "tarvo/Pixmap.h"

namespace TarvoLib {

/// `source` resampled to `width` x `height` (both positive; `source` not empty). Throws std::bad_alloc.
Pixmap Resample(const Pixmap& source, int32_t width, int32_t height);

}  // namespace TarvoLib
