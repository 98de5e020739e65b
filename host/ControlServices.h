// The host's services that the two plug-ins with controls use: Prismel and Flickard.
#pragma once

#include "host/ControlRecords.h"
#include "host/Services.h"

HOST_SERVICE(MOXIinRuntime, bool());
HOST_SERVICE(PluginRegisterControl, void(ControlDefinition*));
HOST_SERVICE(GetControlBounds, void(HostObject control, HostRect* bounds));
HOST_SERVICE(lockPictureDescription, void(HostObject picture, PictureDescription* description));
HOST_SERVICE(unlockPictureDescription, void(HostObject picture));

// Without area when the host does not tell.
inline HostRect BoundsOf(HostObject control) {
    HostRect bounds;
    GetControlBounds(control, &bounds);
    return bounds;
}
