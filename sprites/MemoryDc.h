// Memory device contexts, and plain copies through them.
#pragma once

#include "platform/WindowsApi.h"
#include "sprites/Geometry.h"

// What goes to the debugger when a memory device context for one end of a copy cannot be made.
inline constexpr char kNoSourceDc[] = "srcDC is nil";
inline constexpr char kNoDestinationDc[] = "destDC is nil";

// A memory device context with a bitmap selected. When it cannot be made, `failure` goes to the debugger and GDI
// draws nothing.
//
// Deselecting the bitmap makes GDI finish what it has queued, so its bits are safe to touch once this is gone.
class MemoryDc {
public:
    MemoryDc(HBITMAP bitmap, const char* failure) : dc(CreateCompatibleDC(nullptr)) {
        if (dc) {
            previous = SelectObject(dc, bitmap);
        } else {
            OutputDebugStringA(failure);
        }
    }

    ~MemoryDc() {
        if (!dc) return;
        SelectObject(dc, previous);
        DeleteDC(dc);
    }

    MemoryDc(const MemoryDc&) = delete;
    MemoryDc& operator=(const MemoryDc&) = delete;

    operator HDC() const { return dc; }

private:
    HDC dc;
    HGDIOBJ previous = nullptr;
};

// GDI converts between depths.
inline void BlitFrom(HBITMAP source, const Area& from, HDC destination, Point to) {
    const MemoryDc sourceDc(source, kNoSourceDc);
    BitBlt(destination, to.x, to.y, from.Width(), from.Height(), sourceDc, from.left, from.top, SRCCOPY);
}
