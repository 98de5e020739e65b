/*
 * Finds the body of a built-in for the decoder, by intrinsic id or by routine name. The intrinsic
 * table expands into a switch that binds the function in each row, while sorting and resizing
 * arrays are matched by name. An id or name without a match gives an empty Builtin, whose body is
 * null.
 */
#include "runtime/builtins/InterpretIntrinsics.h"

#include "host/Services.h"
#include "runtime/Objects.h"
#include "runtime/builtins/Binding.h"
#include "runtime/builtins/SortArray.h"
#include "runtime/builtins/Variant.h"
#include "runtime/library/Colors.h"
#include "runtime/library/FormatNumber.h"
#include "runtime/library/Numeric.h"

namespace {

// The application's handlers may take any time, and may stop the run, so the interpreter looks up after both.
void ScriptPrint(RunState& run, const ScriptString& text) {
    run.context.Print(text.View());
    run.SpendAll();
}

ScriptString ScriptInput(RunState& run, const ScriptString& prompt) {
    // Comes before the wait because the answer is returned directly, which leaves no later point
    // in this function.
    run.SpendAll();
    return run.context.Input(prompt.View());
}

Builtin FindIntrinsic(IntrinsicId intrinsic) {
    switch (intrinsic) {
#define X(number, id, name, signature, body) \
    case IntrinsicId::id: return Bind<body>();
        QUILLET_INTRINSICS(X)
#undef X
    }
    return {};
}

Builtin FindRoutine(std::string_view name) {
    if (name == kSortArrayRoutine) return Bind<&SortArray>();
    if (name == kResizeArrayRoutine) return Bind<&ResizeArray>();
    return {};
}

}  // namespace

const BuiltinLibrary& GetBuiltinLibrary() {
    static constexpr BuiltinLibrary kLibrary = {FindIntrinsic, FindRoutine};
    return kLibrary;
}
