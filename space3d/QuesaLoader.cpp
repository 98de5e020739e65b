// Windows resolves the imports of a library that a host loads by its full path from the host's folder, the system
// folders, the current folder and PATH, but never from the library's own folder. So Prismel imports Quesa.dll late,
// and this hook, which the toolchain's delay-load helper calls before it loads a library, loads it from the folder
// that holds Prismel instead; without that file Prismel does not start. On Linux the run path finds the library, and
// this file is not built.
#include <new>
#include <string>

#include "platform/WindowsApi.h"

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

// Loads the library that the helper is about to load from the folder of this one. Returning nullptr lets the helper
// search as Windows does. It is called from C, so nothing may be thrown.
FARPROC WINAPI LoadBesideThisLibrary(unsigned notification, PDelayLoadInfo info) noexcept {
    if (notification != dliNotePreLoadLibrary) return nullptr;
    try {
        const std::wstring path = PathBesideThisLibrary(info->szDll);
        return path.empty() ? nullptr : reinterpret_cast<FARPROC>(LoadLibraryW(path.c_str()));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

bool QuesaIsBesideThisLibrary() noexcept {
    try {
        const std::wstring path = PathBesideThisLibrary(kQuesaLibrary);
        return !path.empty() && GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

}  // namespace

// The helper consults this hook at each step of a delayed load.
PfnDliHook __pfnDliNotifyHook2 = LoadBesideThisLibrary;

// A delayed load that fails raises an exception, which would take the host down at the first call into the 3D
// library. Refusing to start without the file makes the host's own load of Prismel fail instead, as a missing import
// did. Only the file's presence is checked: a library must not load another while Windows is starting it.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    if (reason != DLL_PROCESS_ATTACH || QuesaIsBesideThisLibrary()) return TRUE;
    OutputDebugStringA("Prismel cannot start: Quesa.dll is not in its folder\n");
    return FALSE;
}
