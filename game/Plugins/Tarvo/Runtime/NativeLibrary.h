#pragma once
// A shared library loaded by name on first use, its entry points looked up by name.

#include <mutex>
#include <stdexcept>
#include <string>

namespace Oskelt::Tarvo {

/// A native library, or an entry point in it, could not be found: the call that needed it fails.
class NativeLibraryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class NativeLibrary {
public:
    /// A library named without its file suffix ("libTarvo" is the file "libTarvo.so"); nothing is loaded yet.
    explicit NativeLibrary(std::string name);
    /// Unloads the library when it was loaded.
    ~NativeLibrary();
    NativeLibrary(const NativeLibrary&) = delete;
    NativeLibrary& operator=(const NativeLibrary&) = delete;

    /// The address of `entryPoint`, loading the library first when needed (the executable's folder
    /// is searched before the system's library path). Throws NativeLibraryError. Any thread.
    void* Resolve(const char* entryPoint);

private:
    void* Module();

    std::string m_Name;
    std::mutex m_Mutex;
    void* m_Module = nullptr;
};

}  // namespace Oskelt::Tarvo
