#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <string>

#ifdef _WIN32
#define SIMULATION_API
#else
#define SIMULATION_API __attribute__((visibility("default")))
#endif

// While one of these lives, it stands in for the machine's clock, keyboard, mouse and debugger. It is for tests, and
// is no part of Windows: there, the tests' support library provides it for the plug-ins that are loaded when it is
// made.
struct SIMULATION_API Simulation {
    static constexpr int kVirtualKeyCount = 256;

    Simulation();
    ~Simulation();
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    // The tick count, which moves on by `clockStep` after each reading. Without a value the real clock runs.
    std::optional<uint32_t> clock;
    uint32_t clockStep = 0;

    // By virtual-key code. The mouse buttons are among them.
    std::bitset<kVirtualKeyCount> keysDown;

    std::string debugOutput;

    // How many bytes CharUpperBuffA has been handed. Counting them changes nothing in what it does.
    uint64_t upperCasedBytes = 0;

    // German has a decimal comma, and Japanese a double-byte code page. The real Windows keeps the locale that the
    // process started in, so there a test can have only that one.
    enum class Locale { English, German, Japanese };
    Locale locale = Locale::English;
    static bool CanSwitchTo(Locale wanted);

    // What the Windows calls answer.
    static Simulation* current;

    uint32_t ReadClock() {
        const uint32_t now = *clock;
        *clock += clockStep;
        return now;
    }

    static int16_t ReadKey(int key) {
        return current && key >= 0 && key < kVirtualKeyCount && current->keysDown[key] ? INT16_MIN : 0;
    }

    static void ReadKeyboard(uint8_t* states) {
        constexpr uint8_t kDown = 0x80;
        for (int key = 0; key < kVirtualKeyCount; ++key) states[key] = ReadKey(key) ? kDown : 0;
    }
};
