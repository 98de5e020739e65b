#include "space3d/QuesaLibrary.h"

// The system loaded the library with Prismel, from the folder that Prismel's run path names.
bool LoadQuesa() {
    return true;
}
