#ifndef BINARY_RECORDS_H
#define BINARY_RECORDS_H

// The records that cross the host boundary, declared the way a party outside the project would declare them: from
// the documented interface alone, in natural C layout, with pointers, functions and handles pointer-wide. Nothing
// here comes from the plug-ins' own headers, so a field that either side puts in the wrong place shows up as a
// mismatch instead of agreeing with itself.

#include <stdint.h>

// Every function that crosses the boundary is a plain C function; the records hold them as untyped entries that the
// caller casts to the signature it knows.
typedef void (*PluginFunction)(void);

// A getter or setter of all ones: the host reads or writes the field at `param` in the instance data itself.
#define DIRECT_ACCESS ((uintptr_t)-1)

typedef void* HostObject;

// The host's string. The two words the host keeps for itself are 32-bit, as in the i386 layout; only the buffer is a
// pointer. The text begins at the buffer's second byte and runs for exactly `length` bytes.
typedef struct HostStringRecord {
    int32_t hostWord;
    const char* buffer;
    int32_t hostCapacity;
    int32_t length;
} HostStringRecord;

typedef HostStringRecord* HostString;

typedef struct PropertyDefinition {
    const char* group;
    const char* name;
    const char* type;
    int32_t flags;
    PluginFunction getter;
    PluginFunction setter;
    int32_t param;
    int32_t reserved[3];
} PropertyDefinition;

typedef struct MethodDefinition {
    PluginFunction function;
    PluginFunction assignment;
    const char* declaration;
} MethodDefinition;

typedef struct EventDefinition {
    const char* declaration;
    int32_t eventId;  // written by the host at registration
} EventDefinition;

enum { RecordVersion = 5, ReservedWords = 5 };

typedef struct ClassDefinition {
    int32_t version;
    const char* name;
    const char* superclass;
    int32_t dataSize;
    int32_t dataOffset;  // written by the host at registration
    PluginFunction constructor;
    PluginFunction destructor;
    PropertyDefinition* properties;
    int32_t propertyCount;
    MethodDefinition* methods;
    int32_t methodCount;
    EventDefinition* events;
    int32_t eventCount;
    int32_t reserved[ReservedWords];
} ClassDefinition;

enum { BehaviourSlots = 25 };

// Slots that a control may fill; the others stay nil.
enum BehaviourSlot {
    SlotConstructor = 0,
    SlotRedraw = 2,
    SlotMouseDown = 3,
    SlotMouseDrag = 4,
    SlotMouseUp = 5,
    SlotOpen = 9,
    SlotClose = 10,
    SlotNoEffect = 12,
};

typedef struct ControlBehaviour {
    PluginFunction slots[BehaviourSlots];
} ControlBehaviour;

typedef struct ControlDefinition {
    int32_t version;
    const char* name;
    int32_t dataSize;
    int32_t flags;
    int32_t toolbarPicture;
    int32_t secondPicture;
    int32_t defaultWidth;
    int32_t defaultHeight;
    PropertyDefinition* properties;
    int32_t propertyCount;
    MethodDefinition* methods;
    int32_t methodCount;
    EventDefinition* events;
    int32_t eventCount;
    ControlBehaviour* behaviour;
    int32_t dataOffset;  // written by the host at registration
    int32_t reserved[ReservedWords];
} ControlDefinition;

// The instance data of each class, as far as the host reaches it directly; only MxScript, Vector3D and Quaternion
// are public whole. The offsets of these fields are what the direct properties must carry.

typedef struct MxScriptData {
    int32_t state;
    HostString source;
    int32_t currentLineNumber;
    void* engine;
    HostString encodingFont;
} MxScriptData;

typedef struct Vector3DData {
    float x, y, z;
} Vector3DData;

typedef struct QuaternionData {
    float w, x, y, z;
} QuaternionData;

typedef struct Object3DFields {
    HostObject position;
    HostObject orientation;
    float scale;
    int32_t shape;
    uint8_t visible;
} Object3DFields;

typedef struct View3DFields {
    float hither;
    float yon;
    int32_t fieldOfView;
    uint32_t skyColor;
    HostObject background;
    HostObject camera;
    HostObject objects;
    int32_t ambientLight;
    int32_t floodLight;
    uint8_t wireframe;
    uint8_t debugCube;
    uint8_t fogVisible;
} View3DFields;

typedef struct SpriteFields {
    int32_t x, y;
    int32_t priority;
    int32_t group;
    HostObject image;
} SpriteFields;

typedef struct SurfaceFields {
    HostObject backdrop;
    uint8_t clickToStop;
    int32_t frameSpeed;
    int32_t depth;
    int32_t scrollX, scrollY;
} SurfaceFields;

#endif
