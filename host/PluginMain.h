#pragma once

#include "host/Handles.h"

// A plug-in's only export. The host calls it once, after loading the library.
extern "C" __attribute__((visibility("default"))) void MOXIPluginMain(ServiceResolver resolver);

// Hands the plug-in's classes and controls to the host. Each plug-in defines it.
void RegisterPlugin();
