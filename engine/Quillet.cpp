/*
 * Registers MxScript, the class this plugin offers to the host.
 */
#include "engine/MxScript.h"
#include "host/PluginMain.h"

void RegisterPlugin() {
    RegisterMxScriptClass();
}
