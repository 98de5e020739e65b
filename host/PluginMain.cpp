#include "host/PluginMain.h"

#include <exception>

#include "host/Services.h"

void MOXIPluginMain(ServiceResolver resolver) {
    // The language runtime allocates its record of exceptions on first use, and aborts if it cannot. That must not be
    // the moment when the first exception reports that memory has run out.
    [[maybe_unused]] const volatile int pending = std::uncaught_exceptions();

    SetServiceResolver(resolver);
    HostService<void(int32_t)>("RegisterPluginVersion")(kInterfaceVersion);
    RegisterPlugin();
}
