// Scripts that hold their own expectations, in comments:
//
//     ' expect: TEXT                       the next printed line
//     ' input: TEXT                        the next answer to Input
//     ' compile error: NUMBER [at line N]  the next CompilerError; "..." for NUMBER allows any further ones
//     ' runtime error: CLASS [at line N]   the RuntimeError
//
// A comment ends its statement before the line is counted, so an error's comment goes on a line of its own.
#pragma once

#include <ostream>
#include <string>
#include <vector>

struct ScriptCase {
    std::string name;
    std::string place;  // FILE:LINE
    std::string source = {};
    std::vector<std::string> printed = {};
    std::vector<std::string> answers = {};
    std::vector<std::string> errors = {};
};

inline void PrintTo(const ScriptCase& script, std::ostream* stream) {
    *stream << script.place;
}

// The cases of a folder's .bas files. Each begins below a line "'=== its name", and counts its lines from 0.
std::vector<ScriptCase> ReadCases(const std::string& folder);

// The ```basic blocks of README.md and docs/, and the scripts of examples/.
std::vector<ScriptCase> ReadExamples();
