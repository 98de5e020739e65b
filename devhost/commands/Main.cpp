/*
 * Runs the command named by the first word and passes it the words after that. One table feeds
 * both the usage text and the choice of command, so the two cannot disagree about which commands
 * exist. Exceptions from a command end in main, as one line on the error stream and the misuse
 * status.
 */
#include <algorithm>
#include <iostream>

#include "devhost/Error.h"
#include "devhost/commands/Commands.h"

namespace devhost {
namespace {

constexpr int kMisuseStatus = 2;

struct Command {
    const char* name;
    const char* arguments;
    const char* description;
    int (*run)(Arguments);
};

const std::vector<Command> kCommands = {
    {"script", "FILE [--slice N]",
     "Runs a script, whole or in slices of N microseconds. Print writes a line and Input reads one.", ScriptCommand},
    {"sprites", "[--out FILE.png]",
     "Plays the sprite example in a window (Windows only; the arrow keys steer), or saves one of its frames.",
     SpritesCommand},
    {"scene", "[FILE.3dmf] [--out FILE.png]",
     "Shows the 3D example, or a model, in a window (Windows only), or saves the picture.", SceneCommand},
};

void PrintUsage(std::ostream& stream) {
    stream << "devhost: a small host that loads the plug-ins from its own folder.\n";
    for (const Command& command : kCommands) {
        stream << "\n  devhost " << command.name << ' ' << command.arguments << "\n      " << command.description
               << '\n';
    }
}

int Run(const std::vector<std::string>& words) {
    // A missing command is a misuse, so the usage goes to the error stream. When asked for, it
    // goes to the output with status 0.
    if (words.empty()) {
        PrintUsage(std::cerr);
        return kMisuseStatus;
    }
    // The word counts at any position, so "script --help" prints the usage and runs nothing.
    if (std::ranges::count(words, "--help") > 0) {
        PrintUsage(std::cout);
        return 0;
    }
    for (const Command& command : kCommands) {
        // Skipping the first word is valid because an empty list has returned above.
        if (words.front() == command.name) return command.run(Arguments({words.begin() + 1, words.end()}));
    }
    throw Error("there is no command " + words.front() + "; try --help");
}

}  // namespace
}  // namespace devhost

int main(int argc, char** argv) {
    try {
        // The program's own name is left out, so the first word is the command.
        return devhost::Run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::cerr << "devhost: " << error.what() << '\n';
        return devhost::kMisuseStatus;
    }
}
