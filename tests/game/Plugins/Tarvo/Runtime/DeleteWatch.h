#pragma once
// Counts how often one memory block is handed back to operator delete anywhere in this test
// program, the native image library's own frees included (this program replaces the global
// operator new and delete). Proves that an object is freed exactly once, not merely not twice.

namespace TarvoTest {

class DeleteWatch {
public:
    /// Starts counting the deletes of the block at `address`; one watch at a time.
    explicit DeleteWatch(const void* address);
    /// Stops counting.
    ~DeleteWatch();
    DeleteWatch(const DeleteWatch&) = delete;
    DeleteWatch& operator=(const DeleteWatch&) = delete;

    /// Deletes of the block since the watch started.
    int Count() const;
};

}  // namespace TarvoTest
