// Makes the body of a built-in out of an ordinary function, whose signature says how to read the arguments and store
// the result. Its first parameter may be the run.
#pragma once

#include <type_traits>

#include "runtime/Arrays.h"
#include "runtime/decoder/Decoder.h"
#include "runtime/library/ByteStringOps.h"
#include "runtime/library/CharStringOps.h"

namespace binding {

// What a built-in call costs beside the bytes of its strings, in instructions.
inline constexpr int64_t kCallCost = 16;

// A copy of the call slots, which may move when the built-in allocates.
class ListArgument {
public:
    // Argument i lies i * kSlotSize bytes past the place that operand A names. argumentCount must
    // be at most kParameterSlotCount, which is the room in `values`.
    ListArgument(const RunState& run, const Instruction& call) : count(call.argumentCount) {
        const std::byte* slots = call.Locate(run.memory, Instruction::A);
        for (size_t i = 0; i < count; ++i) values[i] = Memory::Load<int32_t>(slots + i * kSlotSize);
    }

    // The list is made from a pointer into this object, so the object has to outlive the call. As
    // a temporary argument it does: it lasts until the whole call expression ends.
    operator IntegerList() const { return {values.data(), count}; }

private:
    std::array<int32_t, kParameterSlotCount> values;
    size_t count;
};

// The return type follows the chosen branch: a String comes back by reference, without a copy, and
// a list as an object that owns its values.
template <typename T>
decltype(auto) ReadArgument(RunState& run, const Instruction& call, size_t index) {
    if constexpr (std::is_same_v<T, IntegerList>) {
        return ListArgument(run, call);
    } else if constexpr (std::is_same_v<T, const ScriptString&>) {
        const ScriptString& text = run.strings.Get(Memory::Load<StringHandle>(call.Locate(run.memory, index)));
        run.SpendOnReading(text.Length());
        return text;
    } else {
        return Memory::Load<T>(call.Locate(run.memory, index));
    }
}

// A String is stored as a handle: Add takes the text, and the handle passes through this template
// again to reach the last branch.
template <typename T>
void WriteResult(RunState& run, const Instruction& call, T value) {
    if constexpr (std::is_same_v<T, ScriptString>) {
        run.SpendOnBytes(value.Length());
        WriteResult(run, call, run.strings.Add(std::move(value)));
    } else if constexpr (std::is_same_v<T, bool>) {
        // Widened so that the store covers 32 bits and not one byte: true is written as the
        // integer 1.
        WriteResult<int32_t>(run, call, value);
    } else {
        // The place is looked up only now, after the function has run and a String result was
        // added, because memory may have moved in the meantime.
        Memory::Store(call.Locate(run.memory, Instruction::R), value);
    }
}

template <typename Result, typename... Parameters>
struct Signature {
    static constexpr bool kTakesList = (std::is_same_v<Parameters, IntegerList> || ...);

    template <typename Function>
    static void Call(RunState& run, const Instruction& call, Function function) {
        run.Spend(kCallCost);
        // Pairs each parameter with its position: for (int32_t, const ScriptString&) the indexes
        // are 0 and 1. C++ leaves open in which order the arguments are read, so no read may rely
        // on another.
        [&]<size_t... indexes>(std::index_sequence<indexes...>) {
            if constexpr (std::is_void_v<Result>) {
                function(ReadArgument<Parameters>(run, call, indexes)...);
            } else {
                WriteResult(run, call, function(ReadArgument<Parameters>(run, call, indexes)...));
            }
        }
        (std::index_sequence_for<Parameters...>());
    }
};

template <auto function, typename Function = decltype(function)>
struct Bound;

template <auto function, typename Result, typename... Parameters>
struct Bound<function, Result (*)(Parameters...)> : Signature<Result, Parameters...> {
    static void Body(RunState& run, const Instruction& call) { Bound::Call(run, call, function); }
};

// The run is not among Parameters, so index 0 is still the first argument of the script's call.
// The lambda puts the run back in front.
template <auto function, typename Result, typename... Parameters>
struct Bound<function, Result (*)(RunState&, Parameters...)> : Signature<Result, Parameters...> {
    static void Body(RunState& run, const Instruction& call) {
        Bound::Call(run, call, [&](Parameters... arguments) { return function(run, arguments...); });
    }
};

template <auto operation, typename Ops, typename Result, typename... Parameters>
struct Bound<operation, Result (Ops::*)(Parameters...) const> : Signature<Result, Parameters...> {
    static const Ops& GetOps() {
        if constexpr (std::is_same_v<Ops, CharStringOps>) {
            return GetCharStringOps();
        } else {
            return GetByteStringOps();
        }
    }

    static void Body(RunState& run, const Instruction& call) {
        Bound::Call(run, call, [](Parameters... arguments) { return (GetOps().*operation)(arguments...); });
    }
};

}  // namespace binding

// A null function gives an empty Builtin, so a table row can stand without a body.
template <auto function>
constexpr Builtin Bind() {
    if constexpr (std::is_null_pointer_v<decltype(function)>) {
        return {};
    } else {
        return {&binding::Bound<function>::Body, binding::Bound<function>::kTakesList};
    }
}
