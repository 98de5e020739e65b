#pragma once

#include "compiler/model/Declarations.h"

// A new container with the declarations of the built-in routines and of the class Variant. Scripts find them as they
// find their own.
SmartRef<DeclContainer> RegisterIntrinsics();
