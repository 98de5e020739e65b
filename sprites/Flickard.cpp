#include "host/ControlServices.h"
#include "host/PluginMain.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteSurface.h"

namespace {

// The class comes first, because the control's methods and events name it.
void RegisterFlickardClasses() {
    PluginRegisterClass(&spriteClass);
    PluginRegisterControl(&surfaceControl);
}

}  // namespace

void RegisterPlugin() {
    RegisterFlickardClasses();
}
