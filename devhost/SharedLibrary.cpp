/*
 * Loads a plug-in by its bare name and looks up its exported symbols, through the Windows loader
 * or through dlopen. A failed load throws in the constructor, so the other two methods work on a
 * loaded handle.
 */
#include "devhost/SharedLibrary.h"

#include "devhost/Error.h"

#ifdef _WIN32

#include "platform/WindowsApi.h"

namespace devhost {

// Windows looks in the program's folder first.
SharedLibrary::SharedLibrary(const std::string& name) : handle(LoadLibraryA((name + ".dll").c_str())) {
    if (!handle) throw Error("cannot load the plug-in " + name + ".dll: error " + std::to_string(GetLastError()));
}

SharedLibrary::~SharedLibrary() {
    FreeLibrary(static_cast<HMODULE>(handle));
}

void* SharedLibrary::FindSymbol(const char* name) const {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle), name));
}

}  // namespace devhost

#else

#include <dlfcn.h>

#include <filesystem>

namespace devhost {

SharedLibrary::SharedLibrary(const std::string& name) {
    // dlopen does not search the program's folder by itself, so the full path is built from the
    // link to the running executable: /opt/host/devhost and "Quillet" give /opt/host/Quillet.so.
    const auto path = std::filesystem::read_symlink("/proc/self/exe").replace_filename(name + ".so");
    // RTLD_NOW makes an unresolved function fail here and not at its first call. RTLD_LOCAL keeps
    // the plug-in's symbols from resolving those of libraries loaded later.
    handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) throw Error("cannot load the plug-in " + name + ": " + dlerror());
}

SharedLibrary::~SharedLibrary() {
    dlclose(handle);
}

void* SharedLibrary::FindSymbol(const char* name) const {
    return dlsym(handle, name);
}

}  // namespace devhost

#endif
