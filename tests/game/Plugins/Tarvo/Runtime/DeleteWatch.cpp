#include "DeleteWatch.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <stdexcept>

namespace {

std::atomic<const void*> g_Watched{nullptr};
std::atomic<int> g_Deletes{0};

void* Allocate(std::size_t size)
{
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

void Release(void* block) noexcept
{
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
    g_Deletes = 0;
    g_Watched = address;
}

DeleteWatch::~DeleteWatch() { g_Watched = nullptr; }

int DeleteWatch::Count() const { return g_Deletes.load(); }

}  // namespace TarvoTest

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, std::size_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t) noexcept { Release(block); }
