// Simulation on the real Windows: the calls that it answers are redirected in the import tables of our own modules.

#include <string_view>

#include "platform/WindowsApi.h"
#include "platform/windows/Simulation.h"

Simulation* Simulation::current = nullptr;

namespace {

const FARPROC realTickCount = GetProcAddress(GetModuleHandleA("kernel32"), "GetTickCount");

DWORD WINAPI SimulatedTickCount() {
    return Simulation::current->clock ? Simulation::current->ReadClock() : realTickCount();
}

void WINAPI SimulatedDebugOutput(const char* text) {
    Simulation::current->debugOutput += text;
}

using CaseConversion = DWORD(WINAPI*)(char*, DWORD);
const auto realCharUpper = reinterpret_cast<CaseConversion>(
    reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleA("user32"), "CharUpperBuffA")));

DWORD WINAPI CountedCharUpper(char* text, DWORD length) {
    Simulation::current->upperCasedBytes += length;
    return realCharUpper(text, length);
}

SHORT WINAPI SimulatedKeyState(int key) {
    return Simulation::ReadKey(key);
}

BOOL WINAPI SimulatedKeyboardState(BYTE* states) {
    Simulation::ReadKeyboard(states);
    return TRUE;
}

void ReplaceImport(HMODULE module, uintptr_t from, uintptr_t to) {
    BYTE* base = reinterpret_cast<BYTE*>(module);
    const auto* headers =
        reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const DWORD imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    for (auto* library = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports); library->Name; ++library) {
        for (auto* entry = reinterpret_cast<uintptr_t*>(base + library->FirstThunk); *entry; ++entry) {
            if (*entry != from) continue;
            DWORD protection;
            VirtualProtect(entry, sizeof *entry, PAGE_READWRITE, &protection);
            *entry = to;
            VirtualProtect(entry, sizeof *entry, protection, &protection);
        }
    }
}

template <typename Function>
void Redirect(bool simulate, const char* library, const char* name, Function* replacement) {
    constexpr const char* kModules[] = {nullptr /* the program */, "Quillet", "Prismel", "Flickard", "Quesa"};
    const auto real = reinterpret_cast<uintptr_t>(GetProcAddress(GetModuleHandleA(library), name));
    const auto simulated = reinterpret_cast<uintptr_t>(replacement);
    for (const char* moduleName : kModules) {
        const HMODULE module = GetModuleHandleA(moduleName);
        if (module) ReplaceImport(module, simulate ? real : simulated, simulate ? simulated : real);
    }
}

void RedirectAll(bool simulate) {
    Redirect(simulate, "kernel32", "GetTickCount", SimulatedTickCount);
    Redirect(simulate, "kernel32", "OutputDebugStringA", SimulatedDebugOutput);
    Redirect(simulate, "user32", "GetAsyncKeyState", SimulatedKeyState);
    Redirect(simulate, "user32", "GetKeyboardState", SimulatedKeyboardState);
    Redirect(simulate, "user32", "CharUpperBuffA", CountedCharUpper);
}

}  // namespace

bool Simulation::CanSwitchTo(Locale wanted) {
    constexpr UINT kJapaneseCodePage = 932;
    char decimal[4] = {};
    GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, decimal, sizeof decimal);
    const Locale started = GetACP() == kJapaneseCodePage      ? Locale::Japanese
                           : std::string_view(decimal) == "," ? Locale::German
                                                              : Locale::English;
    return wanted == started;
}

Simulation::Simulation() {
    current = this;
    RedirectAll(true);
}

Simulation::~Simulation() {
    RedirectAll(false);
    current = nullptr;
}
