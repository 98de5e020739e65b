// The one place that chooses between the system's Windows headers and our own layer.
#pragma once

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <malloc.h>  // _heapmin
#include <windows.h>
#undef Yield  // A relic of 16-bit Windows that would swallow EngineInterface::Yield.
#else
#include "platform/windows/Gdi.h"
#include "platform/windows/Kernel.h"
#include "platform/windows/Locale.h"
#include "platform/windows/User.h"
#endif
