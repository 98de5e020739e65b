#pragma once

#include <optional>
#include <string>
#include <vector>

namespace devhost {

// The words of the command line that follow the command's name. A command takes its options first, then its files,
// and then calls Finish. All of them throw Error on a misuse.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> commandLine) : words(std::move(commandLine)) {}

    // The value of "--name VALUE".
    std::optional<std::string> TakeOption(const std::string& name);
    std::optional<std::string> TakeFile();
    void Finish() const;

private:
    std::vector<std::string> words;
};

}  // namespace devhost
