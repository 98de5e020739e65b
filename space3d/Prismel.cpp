/*
 * Starts the plug-in: once the host version and the Quesa library are found fit, it registers the
 * classes and then the control with the host.
 */
#include "host/ControlServices.h"
#include "host/PluginMain.h"
#include "space3d/Group3D.h"
#include "space3d/Light3D.h"
#include "space3d/Mx3DSpace.h"
#include "space3d/QuesaLibrary.h"

namespace {

constexpr double kOldestHost = 4.0;

// A class comes before those that name it.
void RegisterPrismelClasses() {
    // The version is tested first, so too old a host never causes Quesa to be loaded.
    if (MOXIGetMXVersion() < kOldestHost || !LoadQuesa()) return;
    for (ClassDefinition* definition :
         {&light3DClass, &vector3DClass, &quaternionClass, &object3DClass, &group3DClass}) {
        PluginRegisterClass(definition);
    }
    PluginRegisterControl(&mx3DSpaceControl);
}

}  // namespace

void RegisterPlugin() {
    RegisterPrismelClasses();
}
