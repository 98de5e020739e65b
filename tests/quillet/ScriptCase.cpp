/*
 * Turns .bas files and fenced Markdown blocks into test cases, line by line. A title or an opening
 * fence puts a new case at the back of the list, and the lines below it go to that case: each is
 * kept as source, and what its comment expects is filed as well. The documents are found by
 * relative paths, so the process has to start in the folder that holds them.
 */
#include "tests/quillet/ScriptCase.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>

namespace {

using Path = std::filesystem::path;

std::vector<Path> FilesIn(const Path& folder, const std::string& extension) {
    std::vector<Path> files;
    std::error_code missing;  // A suite without cases fails by itself.
    for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    // A directory is listed in no particular order; sorting keeps the order of the cases the same
    // everywhere.
    std::ranges::sort(files);
    return files;
}

ScriptCase NewCase(const Path& file, int lineNumber, const std::string& title) {
    std::string name = file.stem().string() + "_" + title;
    // googletest takes only letters, digits and underscores, and wants each name once. The titles
    // "a b" and "a-b" in one file would both end in "a_b" and clash.
    std::ranges::replace_if(
        name, [](unsigned char c) { return !std::isalnum(c); }, '_');
    return {name, file.generic_string() + ":" + std::to_string(lineNumber)};
}

std::optional<std::string> TextAfter(const std::string& line, const std::string& marker) {
    const size_t start = line.find(marker);
    if (start == line.npos) return std::nullopt;
    // The 1 skips the space after the marker. A line that is just "' expect:" has 9 characters, so
    // the start of 10 is cut back to 9 and the text is empty, where substr would throw.
    return line.substr(std::min(start + marker.size() + 1, line.size()));
}

void AddLine(ScriptCase& script, const std::string& line) {
    script.source += line + '\n';
    if (const auto text = TextAfter(line, "' expect:")) script.printed.push_back(*text);
    if (const auto text = TextAfter(line, "' input:")) script.answers.push_back(*text);
    if (const auto text = TextAfter(line, "' compile error:")) script.errors.push_back("compile error: " + *text);
    if (const auto text = TextAfter(line, "' runtime error:")) script.errors.push_back("runtime error: " + *text);
}

template <typename Visitor>
void ForEachLine(const Path& file, Visitor visit) {
    std::ifstream stream(file);
    int number = 0;
    for (std::string line; std::getline(stream, line);) visit(++number, line);
}

void AddFencedBlocks(const Path& file, std::vector<ScriptCase>& cases) {
    bool inside = false;
    ForEachLine(file, [&](int number, const std::string& line) {
        if (line.starts_with("```")) {
            // Any other fence, be it a closing one or one for another language, ends the block, so
            // its lines are passed over.
            inside = line == "```basic";
            if (inside) cases.push_back(NewCase(file, number, "line " + std::to_string(number)));
        } else if (inside) {
            AddLine(cases.back(), line);
        }
    });
}

}  // namespace

std::vector<ScriptCase> ReadCases(const std::string& folder) {
    std::vector<ScriptCase> cases;
    for (const Path& file : FilesIn(folder, ".bas")) {
        // Starts afresh for each file, so that lines above its first title don't join the last
        // case of the file before.
        bool inside = false;
        ForEachLine(file, [&](int number, const std::string& line) {
            if (const auto title = TextAfter(line, "'===")) {
                inside = true;
                cases.push_back(NewCase(file, number, *title));
            } else if (inside) {
                AddLine(cases.back(), line);
            }
        });
    }
    return cases;
}

std::vector<ScriptCase> ReadExamples() {
    std::vector<ScriptCase> cases;
    AddFencedBlocks("README.md", cases);
    for (const Path& file : FilesIn("docs", ".md")) AddFencedBlocks(file, cases);
    for (const Path& file : FilesIn("examples", ".bas")) {
        cases.push_back(NewCase(file, 1, "example"));
        ForEachLine(file, [&](int, const std::string& line) { AddLine(cases.back(), line); });
    }
    return cases;
}
