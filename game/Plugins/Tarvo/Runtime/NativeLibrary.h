#pragma once
// A shared library the program ships beside itself, loaded on first use, its entry points looked up
// by name. Only the program's own folder is searched: a library of that name elsewhere on the
// system is never picked up in its place.

#include <filesystem>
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
    /// A library named without its file suffix ("libTarvo" is the file "libTarvo.so") in the
    /// program's own folder; nothing is loaded yet.
    explicit NativeLibrary(std::string name);
    /// Unloads the library when it was loaded.
    ~NativeLibrary();
    NativeLibrary(const NativeLibrary&) = delete;
    NativeLibrary& operator=(const NativeLibrary&) = delete;

    /// The address of `entryPoint`, loading the library first when needed. Throws
    /// NativeLibraryError naming the library's full path or the entry point. Any thread.
    void* Resolve(const char* entryPoint);

    /// The folder of the running program (the target of /proc/self/exe); throws NativeLibraryError
    /// when it cannot be read.
    static std::filesystem::path ExecutableFolder();

private:
    void* Module();

    std::string m_Name;
    std::mutex m_Mutex;
    void* m_Module = nullptr;
};

}  // namespace Oskelt::Tarvo
