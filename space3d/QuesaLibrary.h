#pragma once

// Whether the 3D library is there to be called. Prismel registers nothing without it.
bool LoadQuesa();
