/*
 * Runs one script file in the engine, with its printing, input and errors connected to the
 * console. The script's own output goes to the standard output, while prompts and error lines go
 * to the error stream. The exit status is 0 when the script finishes and 1 when an error ends it;
 * a misuse throws and is left to main.
 */
#include <unistd.h>

#include <charconv>
#include <iostream>
#include <map>

#include "devhost/File.h"
#include "devhost/ScriptRun.h"
#include "devhost/commands/Commands.h"

namespace devhost {
namespace {

// Differs from the misuse status in main, so a caller can tell a failing script from a wrong
// command line.
constexpr int kFailureStatus = 1;

// The engine reports only a number or an exception class; this is what they mean.
const std::map<std::string, std::string> kMeanings = {
    {"1", "syntax error"},
    {"2", "type mismatch"},
    {"5", "nested too deeply"},
    {"6", "too many arguments"},
    {"7", "too few arguments, or the wrong number of them"},
    {"8", "one argument where another number is needed"},
    {"9", "no routine of this name accepts these arguments"},
    {"11", "unknown name"},
    {"12", "the operation is not defined for this type"},
    {"13", "And, Or and Not need a Boolean value"},
    {"14", "an array bound must be an Integer"},
    {"16", "not an array"},
    {"17", "too few indexes"},
    {"18", "too many indexes or dimensions"},
    {"19", "a whole array cannot be assigned"},
    {"20", "an array field cannot be used as a value"},
    {"21", "a ByRef argument must be a variable"},
    {"22", "the name is already declared"},
    {"24", "more than one routine accepts these arguments"},
    {"25", "a class has one superclass, and cannot inherit from itself"},
    {"26", "New needs a class, not an interface"},
    {"27", "Implements needs an interface"},
    {"28", "Inherits needs a class, not an interface"},
    {"29", "a method of the interface is not implemented"},
    {"30", "Handles Event is only for methods of a class"},
    {"31", "a value cannot be used as a statement"},
    {"OutOfBoundsException", "an index is outside the array"},
    {"stackOverflowException", "calls are nested too deeply"},
    {"RuntimeException", "a nil object, a failed conversion, a division by zero, a missing label or no memory"},
};

void ReportError(const std::string& file, int32_t line, const std::string& error) {
    const auto meaning = kMeanings.find(error);
    std::cerr << file << ':' << line << ": error " << error << ": "
              << (meaning == kMeanings.end() ? "unknown error" : meaning->second) << '\n';
}

// The prompt is for a person at a terminal; it stays out of the script's output.
std::string ReadAnswer(const std::string& prompt) {
    if (isatty(STDIN_FILENO)) std::cerr << prompt;
    std::string answer;
    std::getline(std::cin, answer);
    // getline removes the line feed only, so a line ending in CR LF would keep its CR. At the end
    // of the input the answer is empty, just like an empty line.
    if (answer.ends_with('\r')) answer.pop_back();
    return answer;
}

// A slice of 0 executes nothing, so the run would never end.
std::optional<int32_t> TakeSlice(Arguments& arguments) {
    const std::optional<std::string> text = arguments.TakeOption("--slice");
    if (!text) return std::nullopt;
    int32_t slice = 0;
    const char* end = text->data() + text->size();
    // from_chars stops at the first character that does not fit, so "12ms" fails the comparison
    // with the end. A number too large for int32_t is read to the end but leaves `slice` at 0, as
    // does an empty text, and the second test rejects both.
    if (std::from_chars(text->data(), end, slice).ptr != end || slice < 1) {
        throw Error("--slice needs a number of microseconds above 0, not " + *text);
    }
    return slice;
}

void ConnectToConsole(const Object& script, const std::string& file) {
    script.On("Print", [](const std::string& text) { std::cout << text << '\n'; });
    script.On("Input", ReadAnswer);
    // The handlers copy the file's name, so they do not depend on how long the caller keeps its
    // string.
    script.On("CompilerError", [file](int32_t line, int32_t number, const std::string&) {
        ReportError(file, line, std::to_string(number));
    });
    script.On("RuntimeError", [file](int32_t line, const Object& exception) {
        // A nil exception has no class to ask for, so it is reported under a general name that has
        // its own entry in the table.
        ReportError(file, line, exception ? exception.GetClass().name : "RuntimeException");
    });
}

}  // namespace

int ScriptCommand(Arguments arguments) {
    const std::optional<int32_t> slice = TakeSlice(arguments);
    // The slice is taken before the file, because TakeFile returns nothing while an option stands
    // first.
    const std::optional<std::string> file = arguments.TakeFile();
    arguments.Finish();
    if (!file) throw Error("script needs a file to run; try --help");
    const std::string source = ReadFile(*file);

    Host host;
    host.Load("Quillet");
    // Declared after the host, so it is released before the host goes.
    const Object script = host.New("MxScript");
    // This must come before the run: RunToEnd returns only success or failure, and the details
    // reach the user through these handlers.
    ConnectToConsole(script, *file);
    script.Set("Source", source);
    return RunToEnd(script, slice) ? 0 : kFailureStatus;
}

}  // namespace devhost
