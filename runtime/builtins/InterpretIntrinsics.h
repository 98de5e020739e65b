#pragma once

#include "runtime/decoder/Decoder.h"

// The bodies of all built-ins, for the decoder.
const BuiltinLibrary& GetBuiltinLibrary();
