// What lies behind the handles of device contexts.
#pragma once

#include "platform/windows/Bitmap.h"
#include "platform/windows/Gdi.h"
#include "platform/windows/HandleTable.h"

namespace windows {

struct DeviceContext {
    explicit DeviceContext(std::shared_ptr<Bitmap> pixels, HWND owner = nullptr)
        : bitmap(std::move(pixels)), window(owner) {}

    std::shared_ptr<Bitmap> bitmap;  // Never nil. A bitmap that is deleted while selected lives on here.
    HWND window;                     // Nil for a memory context.
    HGDIOBJ selection = nullptr;
};

inline HandleTable<HDC, DeviceContext> contexts;

}  // namespace windows
