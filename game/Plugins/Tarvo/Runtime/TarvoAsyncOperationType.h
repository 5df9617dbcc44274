#pragma once
// What the image worker does with a queued operation.

namespace Oskelt::Tarvo {

// "CopyToMemeory" is the member's established spelling.
enum class TarvoAsyncOperationType { LoadPixelData = 0, LoadImage = 1, Resize = 2, Clip = 3, CopyToMemeory = 4 };

}  // namespace Oskelt::Tarvo
