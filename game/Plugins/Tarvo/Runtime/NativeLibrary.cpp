#include "game/Plugins/Tarvo/Runtime/NativeLibrary.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace Oskelt::Tarvo {

namespace {

std::string LastDlError()
{
    const char* error = dlerror();
    return error != nullptr ? error : "unknown error";
}

// The running program's own folder, where the game ships its native libraries; empty when unknown.
std::filesystem::path ExecutableFolder()
{
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : executable.parent_path();
}

}  // namespace

NativeLibrary::NativeLibrary(std::string name) : m_Name(std::move(name)) {}

NativeLibrary::~NativeLibrary()
{
    if (m_Module != nullptr)
        dlclose(m_Module);
}

void* NativeLibrary::Module()
{
    if (m_Module != nullptr)
        return m_Module;
    const std::string fileName = m_Name + ".so";
    std::string failures;

    const std::filesystem::path folder = ExecutableFolder();
    std::error_code error;
    if (!folder.empty() && std::filesystem::exists(folder / fileName, error)) {
        m_Module = dlopen((folder / fileName).c_str(), RTLD_NOW | RTLD_LOCAL);
        if (m_Module != nullptr)
            return m_Module;
        failures = LastDlError() + "; ";
    }
    // The system's search: the library path, the cache, and objects already loaded by that name.
    m_Module = dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (m_Module == nullptr)
        throw NativeLibraryError("Unable to load the native library " + m_Name + ": " + failures + LastDlError());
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
