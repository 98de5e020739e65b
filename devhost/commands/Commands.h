// The commands of the devhost program. Each returns the exit status, or throws Error.
#pragma once

#include "devhost/commands/Arguments.h"

namespace devhost {}  // namespace devhost
