#pragma once
// How the process hands memory back. Decoded pictures are tens of megabytes each and live only
// until they are uploaded; the C library would otherwise raise its threshold for mapping such
// blocks after the first is freed, keep later ones in its heap and never give the pages back.

namespace Platform {

class MemoryPolicy {
public:
    /// Blocks of 1 MiB and more are mapped apart and returned to the system as soon as they are freed.
    static void ReturnLargeBlocksToSystem();
};

}  // namespace Platform
