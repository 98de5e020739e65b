// The commands of the devhost program. Each returns the exit status, or throws Error.
#pragma once

#include "devhost/commands/Arguments.h"

namespace devhost {

int SceneCommand(Arguments arguments);
int ScriptCommand(Arguments arguments);
int SpritesCommand(Arguments arguments);

}  // namespace devhost
