// The host's services that only Flickard uses.
#pragma once

#include "host/ControlServices.h"
#include "platform/WindowsApi.h"

HOST_SERVICE(drawPicturePrimitive, void(HDC dc, HostObject picture, const HostRect* destination, int32_t zero));
HOST_SERVICE(MOXIGraphicsDC, HDC(HostObject graphics));
HOST_SERVICE(ctlPosSetter, void(HostObject control, int32_t selector, int32_t value));

// The result is only lent.
HOST_SERVICE(MOXIGetControlGraphics, HostObject(HostObject control));

// The caller owns the result.
HOST_SERVICE(newPicture, HostObject(int32_t width, int32_t height, int32_t depth));
HOST_SERVICE(pluginPictureGraphicsGetter, HostObject(HostObject picture));
