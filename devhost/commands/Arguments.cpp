/*
 * Takes a command line apart by removing each word it hands out, so whatever Finish still finds is
 * a mistake. TakeFile looks only at the first word left, which is why options have to be taken
 * before it.
 */
#include "devhost/commands/Arguments.h"

#include <algorithm>

#include "devhost/Error.h"

namespace devhost {

std::optional<std::string> Arguments::TakeOption(const std::string& name) {
    const auto option = std::ranges::find(words, name);
    if (option == words.end()) return std::nullopt;
    if (option + 1 == words.end()) throw Error(name + " needs a value");
    // The next word is the value whatever it looks like, even if it starts with "--".
    std::string value = option[1];
    words.erase(option, option + 2);
    return value;
}

std::optional<std::string> Arguments::TakeFile() {
    if (words.empty() || words.front().starts_with("--")) return std::nullopt;
    std::string file = words.front();
    words.erase(words.begin());
    return file;
}

void Arguments::Finish() const {
    if (!words.empty()) throw Error("unexpected argument " + words.front() + "; try --help");
}

}  // namespace devhost
