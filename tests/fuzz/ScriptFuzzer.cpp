// Compiles script text and runs it for a few slices, twice: as the decoder improves it, and as plainly lowered. Beside
// anything that the sanitizers find, it is a finding when the two runs differ, or when either meets a wild address,
// which the compiler's types and reference counts are meant to rule out.

#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "compiler/Compiler.h"
#include "runtime/Machine.h"
#include "runtime/builtins/InterpretIntrinsics.h"
#include "tests/support/FailingAllocator.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

constexpr int kSlices = 200;
constexpr int64_t kFuelPerSlice = 200;
constexpr size_t kLargestAllocation = 2 << 20;

void Require(bool condition, const char* finding) {
    if (condition) return;
    std::fprintf(stderr, "%s\n", finding);
    std::abort();
}

struct Recorder : EngineInterface {
    void Print(std::string_view text) override { log.append(text.substr(0, 200)) += '\n'; }
    ScriptString Input(std::string_view prompt) override { return prompt; }

    std::string log;
};

// Nothing when the run did not end, or met a limit that depends on the code's shape.
std::optional<std::string> RunBriefly(const DecodedProgram& program) {
    Recorder recorder;
    Machine machine(program, recorder);
    for (int slice = 0; slice < kSlices; ++slice) {
        const Machine::Outcome outcome = machine.Execute(kFuelPerSlice);
        if (outcome.state == Machine::Outcome::OutOfFuel) continue;
        const RuntimeErrorCode error = outcome.error;
        Require(error != RuntimeErrorCode::InvalidAddress, "a wild address or string handle");
        if (error == RuntimeErrorCode::AllocationFailed || error == RuntimeErrorCode::CallStackOverflow) break;
        return recorder.log + "error " + std::to_string(static_cast<int>(error)) + " at " +
               std::to_string(outcome.line);
    }
    return std::nullopt;
}

// The hash of an object is its address.
bool IsRepeatable(const std::string& text) {
    return std::ranges::none_of(std::array{"Rnd", "Ticks", "Microseconds", "Hash"},
                                [&](const char* name) { return strcasestr(text.c_str(), name); });
}

// Random bytes seldom get past the parser. Whole words and lines from elsewhere in a script often do.
class Mutator {
public:
    explicit Mutator(unsigned seed) : random(seed) {}

    size_t Below(size_t bound) { return random() % bound; }

    // Replaces a piece of `text` by one of `donor`, puts that before it, or drops it.
    void Splice(std::string& text, const std::string& donor) {
        const bool lines = Below(2);
        const auto [start, length] = Piece(text, lines);
        const auto [donorStart, donorLength] = Piece(donor, lines);
        const size_t choice = Below(lines ? 4 : 1);
        text.replace(start, choice < 2 ? length : 0, choice == 1 ? "" : donor.substr(donorStart, donorLength));
    }

private:
    std::pair<size_t, size_t> Piece(const std::string& text, bool lines) {
        const char* separators = lines ? "\n" : " \n(),.";
        const size_t start = text.find_last_of(separators, Below(text.size() + 1)) + 1;
        size_t end = start;
        do {
            end = std::min(text.find_first_of(separators, end), text.size());
            if (lines && end < text.size()) ++end;
        } while (Below(4) == 0 && (lines || ++end < text.size()));
        return {start, end - start};
    }

    std::minstd_rand random;
};

size_t CopyOut(const std::string& text, uint8_t* data, size_t maxSize) {
    return text.copy(reinterpret_cast<char*>(data), maxSize);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = std::string(data, data + size) + '\n';
    const CompiledProgram compiled = CompileScript(text.c_str());
    if (!compiled.errors.IsEmpty()) return 0;

    const DecodedProgram improved = Decode(compiled, GetBuiltinLibrary());
    const DecodedProgram plain = Decode(compiled, GetBuiltinLibrary(), false);
    allocationFails = [](size_t wanted) { return wanted > kLargestAllocation; };
    const auto first = RunBriefly(improved);
    const auto second = RunBriefly(plain);
    allocationFails = nullptr;
    Require(!first || !second || first == second || !IsRepeatable(text), "the decoder changed a result");
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    Mutator mutator(seed);
    if (mutator.Below(5) == 0) return LLVMFuzzerMutate(data, size, maxSize);
    std::string text(data, data + size);
    mutator.Splice(text, std::string(text));
    return CopyOut(text, data, maxSize);
}

extern "C" size_t LLVMFuzzerCustomCrossOver(const uint8_t* data, size_t size, const uint8_t* other, size_t otherSize,
                                            uint8_t* out, size_t maxSize, unsigned seed) {
    std::string text(data, data + size);
    Mutator(seed).Splice(text, std::string(other, other + otherSize));
    return CopyOut(text, out, maxSize);
}
