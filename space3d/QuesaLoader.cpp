// Windows resolves the imports of a library that a host loads by its full path from the host's folder, the system
// folders, the current folder and PATH, but never from the library's own folder. So Prismel imports Quesa.dll late:
// it loads the file from its own folder when the host starts it, and registers nothing without it. The hook below,
// which the toolchain's delay-load helper calls before it loads a library, then hands the helper that same library.
// On Linux the run path finds the library, and QuesaLinked.cpp stands in for this file.
#include <new>
#include <string>

#include "platform/WindowsApi.h"
#include "space3d/QuesaLibrary.h"

// It needs the Windows types above.
#include <delayimp.h>

namespace {

constexpr char kQuesaLibrary[] = "Quesa.dll";

// The longest path that Windows accepts, in UTF-16 units.
constexpr size_t kLongestPath = 32767;

// The full path of the library that holds this code, or an empty string if Windows cannot tell it.
std::wstring PathOfThisLibrary() {
    HMODULE self = nullptr;
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCWSTR>(&PathOfThisLibrary), &self)) {
        return {};
    }
    // A folder may lie deeper than MAX_PATH, and a result that fills the buffer may have been cut short.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(self, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        if (path.size() > kLongestPath) return {};
        path.resize(path.size() * 2);
    }
}

// The full path of the file `name` in the folder of this library, or an empty string if Windows cannot tell it.
std::wstring PathBesideThisLibrary(const char* name) {
    std::wstring path = PathOfThisLibrary();
    const size_t folderEnd = path.find_last_of(L"\\/");
    if (folderEnd == std::wstring::npos) return {};
    path.resize(folderEnd + 1);
    // Our import tables name our own libraries in plain ASCII.
    for (; *name != '\0'; ++name) path += static_cast<wchar_t>(*name);
    return path;
}

// The library `name` from the folder of this one, or nil. The delay-load helper is C, so nothing may be thrown.
HMODULE LoadFromThisFolder(const char* name) noexcept {
    try {
        const std::wstring path = PathBesideThisLibrary(name);
        return path.empty() ? nullptr : LoadLibraryW(path.c_str());
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

// Hands the helper the library that it is about to load, from the folder of this one. Nil lets it search as Windows
// does.
FARPROC WINAPI HandOverLibrary(unsigned notification, PDelayLoadInfo info) noexcept {
    if (notification != dliNotePreLoadLibrary) return nullptr;
    return reinterpret_cast<FARPROC>(LoadFromThisFolder(info->szDll));
}

}  // namespace

// The helper consults this hook at each step of a delayed load.
PfnDliHook __pfnDliNotifyHook2 = HandOverLibrary;

// The library stays loaded while the process lives, as a delayed import does.
bool LoadQuesa() {
    if (LoadFromThisFolder(kQuesaLibrary)) return true;
    OutputDebugStringA("Prismel cannot start: Quesa.dll cannot be loaded from its folder\n");
    return false;
}
