// The built-in class Variant, whose objects box one value. Nil is a valid Variant everywhere.
#pragma once

#include "runtime/RunState.h"

Address GetVariantClass(RunState& run);

namespace variant {

// The new object has no reference yet.
Address FromInteger(RunState& run, int32_t value);
Address FromColor(RunState& run, int32_t value);
Address FromDouble(RunState& run, double value);
Address FromObject(RunState& run, Address value);
Address FromString(RunState& run, StringHandle value);
Address FromBoolean(RunState& run, int32_t value);

int32_t Type(RunState& run, Address variant);
bool IsNumeric(RunState& run, Address variant);
bool IsNull(RunState& run, Address variant);
int32_t Hash(RunState& run, Address variant);

// Values of different types are never equal. Strings compare without regard to case, and Doubles bit by bit.
bool Equals(RunState& run, Address a, Address b);

// Nil gives zero. An object converts to nothing else, nor anything else to an object: that is a runtime error.
int32_t IntegerValue(RunState& run, Address variant);
int32_t ColorValue(RunState& run, Address variant);
double DoubleValue(RunState& run, Address variant);
Address ObjectValue(RunState& run, Address variant);
ScriptString StringValue(RunState& run, Address variant);
bool BooleanValue(RunState& run, Address variant);

}  // namespace variant
