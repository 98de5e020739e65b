// The records that declare a control to the host, and those through which the host describes controls and pictures.
#pragma once

#include "host/ClassRecords.h"

// Every callback takes the control first. Mouse positions are in the coordinates of the control's window.
struct ControlBehaviour {
    HostFunction constructor = nullptr;
    HostFunction slot1 = nullptr;
    HostFunction redraw = nullptr;
    HostFunction mouseDown = nullptr;  // (control, x, y) -> Boolean
    HostFunction mouseDrag = nullptr;  // (control, x, y)
    HostFunction mouseUp = nullptr;    // (control, x, y)
    HostFunction slots6To8[3] = {};
    HostFunction open = nullptr;
    HostFunction close = nullptr;
    HostFunction slot11 = nullptr;
    HostFunction slot12 = nullptr;
    HostFunction slots13To24[12] = {};
};
ASSERT_I386_LAYOUT(sizeof(ControlBehaviour) == 100 && offsetof(ControlBehaviour, redraw) == 8 &&
                   offsetof(ControlBehaviour, mouseDown) == 12 && offsetof(ControlBehaviour, mouseDrag) == 16 &&
                   offsetof(ControlBehaviour, mouseUp) == 20 && offsetof(ControlBehaviour, open) == 36 &&
                   offsetof(ControlBehaviour, close) == 40 && offsetof(ControlBehaviour, slot12) == 48);

struct ControlDefinition {
    int32_t version = kInterfaceVersion;
    const char* name = nullptr;
    int32_t dataSize = 0;
    int32_t flags = 0;
    int32_t toolbarPictureId = 0;
    int32_t secondPictureId = 0;
    int32_t defaultWidth = 0;
    int32_t defaultHeight = 0;
    PropertyDefinition* properties = nullptr;
    int32_t propertyCount = 0;
    MethodDefinition* methods = nullptr;
    int32_t methodCount = 0;
    EventDefinition* events = nullptr;
    int32_t eventCount = 0;
    ControlBehaviour* behaviour = nullptr;
    int32_t dataOffset = 0;  // System field: where the plug-in's data lies inside the host's control.
    int32_t reserved[5] = {};
};
ASSERT_I386_LAYOUT(sizeof(ControlDefinition) == 84 && offsetof(ControlDefinition, name) == 4 &&
                   offsetof(ControlDefinition, dataSize) == 8 && offsetof(ControlDefinition, flags) == 12 &&
                   offsetof(ControlDefinition, toolbarPictureId) == 16 &&
                   offsetof(ControlDefinition, secondPictureId) == 20 &&
                   offsetof(ControlDefinition, defaultWidth) == 24 &&
                   offsetof(ControlDefinition, defaultHeight) == 28 && offsetof(ControlDefinition, properties) == 32 &&
                   offsetof(ControlDefinition, propertyCount) == 36 && offsetof(ControlDefinition, methods) == 40 &&
                   offsetof(ControlDefinition, methodCount) == 44 && offsetof(ControlDefinition, events) == 48 &&
                   offsetof(ControlDefinition, eventCount) == 52 && offsetof(ControlDefinition, behaviour) == 56 &&
                   offsetof(ControlDefinition, dataOffset) == 60 && offsetof(ControlDefinition, reserved) == 64);

template <typename Data>
Data& GetControlData(HostObject control, const ControlDefinition& definition) {
    return *reinterpret_cast<Data*>(reinterpret_cast<char*>(control) + definition.dataOffset);
}

// A control's rectangle in the coordinates of its window.
struct HostRect {
    int16_t top = 0;
    int16_t left = 0;
    int16_t bottom = 0;
    int16_t right = 0;

    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
};
static_assert(sizeof(HostRect) == 8 && offsetof(HostRect, left) == 2 && offsetof(HostRect, bottom) == 4 &&
              offsetof(HostRect, right) == 6);

// Valid between lockPictureDescription and unlockPictureDescription.
struct PictureDescription {
    int32_t kind = 0;
    void* data = nullptr;  // A movable global memory block that holds a packed device-independent bitmap.
    int32_t width = 0;
    int32_t height = 0;
};
ASSERT_I386_LAYOUT(sizeof(PictureDescription) == 16 && offsetof(PictureDescription, data) == 4 &&
                   offsetof(PictureDescription, width) == 8 && offsetof(PictureDescription, height) == 12);
