#pragma once

#include "platform/windows/Types.h"

WINDOWS_API DWORD GetTickCount();
