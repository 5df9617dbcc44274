#include "platform/App/MemoryPolicy.h"

#include <cstdlib>  // defines __GLIBC__ on the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Platform {

void MemoryPolicy::ReturnLargeBlocksToSystem()
{
#if defined(__GLIBC__)
    // A fixed threshold also stops the library from raising it on its own.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

}  // namespace Platform
