#include "host/PluginMain.h"

#include "host/Services.h"

void MOXIPluginMain(ServiceResolver resolver) {
    SetServiceResolver(resolver);
    HostService<void(int32_t)>("RegisterPluginVersion")(kInterfaceVersion);
    RegisterPlugin();
}
