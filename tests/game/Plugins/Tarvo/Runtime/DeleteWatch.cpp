/*
 * Replaces the global operator new and delete with malloc and free, and counts the deletes of a
 * single watched address. A DeleteWatch publishes that address and its destructor withdraws it;
 * the state is global, and atomic because blocks may be freed on different threads.
 */
#include "DeleteWatch.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <stdexcept>

namespace {

std::atomic<const void*> g_Watched{nullptr};
std::atomic<int> g_Deletes{0};

// malloc(0) may return null, which would look like a failed allocation, so at least one byte is
// asked for.
void* TryAllocate(std::size_t size) noexcept { return std::malloc(size == 0 ? 1 : size); }

void* Allocate(std::size_t size)
{
    if (void* block = TryAllocate(size))
        return block;
    throw std::bad_alloc();
}

void Release(void* block) noexcept
{
    // Without a watch g_Watched is null, so deleting a null pointer must be excluded from the
    // comparison.
    if (block != nullptr && block == g_Watched.load())
        ++g_Deletes;
    std::free(block);
}

}  // namespace

namespace TarvoTest {

DeleteWatch::DeleteWatch(const void* address)
{
    if (address == nullptr)
        throw std::invalid_argument("DeleteWatch: no block to watch");
    // Reset before the address is published, so that no delete counted by this watch is wiped.
    g_Deletes = 0;
    g_Watched = address;
}

DeleteWatch::~DeleteWatch() { g_Watched = nullptr; }

int DeleteWatch::Count() const { return g_Deletes.load(); }

}  // namespace TarvoTest

// Every unaligned form, the non-throwing ones included (the library allocates with those): each
// pair must meet the same allocator, or a sanitizer build reports a mismatch.
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return TryAllocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return TryAllocate(size); }
void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, std::size_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t) noexcept { Release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Release(block); }
