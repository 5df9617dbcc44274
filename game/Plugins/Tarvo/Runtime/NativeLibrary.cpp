/*
 * Resolves entry points under one lock: the first lookup finds the program's folder, loads the
 * library from there and keeps its handle, and later lookups reuse that handle. Each failure
 * becomes a NativeLibraryError.
 */
#include "game/Plugins/Tarvo/Runtime/NativeLibrary.h"

#include <dlfcn.h>

#include <system_error>

namespace Oskelt::Tarvo {

namespace {

std::string LastDlError()
{
    // dlerror() returns null when no error is pending, and a std::string must not be built from
    // null. Reading the error also clears it.
    const char* error = dlerror();
    return error != nullptr ? error : "unknown error";
}

}  // namespace

NativeLibrary::NativeLibrary(std::string name) : m_Name(std::move(name)) {}

NativeLibrary::~NativeLibrary()
{
    if (m_Module != nullptr)
        dlclose(m_Module);
}

std::filesystem::path NativeLibrary::ExecutableFolder()
{
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || executable.empty())
        throw NativeLibraryError("Unable to find the program's own folder (/proc/self/exe): " + error.message());
    return executable.parent_path();
}

// The caller must hold m_Mutex, since the handle is tested and set here without locking. A failed
// load leaves it null, so the next call tries again.
void* NativeLibrary::Module()
{
    if (m_Module != nullptr)
        return m_Module;
    // A full path: dlopen then takes exactly this file and never searches the system's library path.
    const std::filesystem::path file = ExecutableFolder() / (m_Name + ".so");
    // With an error code, the check returns false instead of throwing a filesystem error.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        throw NativeLibraryError("Unable to load the native library " + file.string() + ": the file does not exist");
    dlerror();
    // RTLD_NOW makes unresolved functions fail here rather than at a later call; RTLD_LOCAL keeps
    // the library's symbols from resolving those of libraries loaded later.
    m_Module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (m_Module == nullptr)
        throw NativeLibraryError("Unable to load the native library " + file.string() + ": " + LastDlError());
    return m_Module;
}

void* NativeLibrary::Resolve(const char* entryPoint)
{
    std::lock_guard lock(m_Mutex);
    void* module = Module();
    dlerror();  // a null symbol is only an error when dlerror() says so afterwards
    void* address = dlsym(module, entryPoint);
    if (address == nullptr)
        throw NativeLibraryError("Unable to find the entry point " + std::string(entryPoint) + " in the native library " +
                                 m_Name + ": " + LastDlError());
    return address;
}

}  // namespace Oskelt::Tarvo
