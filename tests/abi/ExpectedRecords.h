/*
 * Supplies the tables that a plug-in's registered records are compared with, one array of
 * ExpectedRecord for each plug-in. A record points to its own property, method and event tables,
 * and COUNTED fills in a table's address and length together. Rows are matched by index, so the
 * position of a row counts as much as its text. Direct offsets come from offsetof and follow the
 * pointer width of the build, while the sizes ending in OnI386 are fixed numbers that serve as
 * lower bounds. The tables are static, so a source file that includes this header gets its own
 * copy.
 */
#ifndef EXPECTED_RECORDS_H
#define EXPECTED_RECORDS_H

// What each plug-in must register, in registration order: names, sizes, counts and every property, method and
// event as the plug-ins document them. Direct offsets, and the sizes of data that is public whole, come from the
// instance data of BinaryRecords.h.

#include <stdbool.h>
#include <stddef.h>

#include "BinaryRecords.h"

// None stands for a nil entry, Direct for the all-ones value DIRECT_ACCESS, and Accessor for any
// other function pointer. The values index accessNames in the test, so both lists must keep the
// same order.
typedef enum Access { None, Direct, Accessor } Access;

// The parameter of an accessor that names a field by a position the plug-in chooses for itself.
#define ANY_PARAM INT32_MIN

// One row of a property table, held against the registered property at the same index.
typedef struct ExpectedProperty {
    // NULL demands a nil group; an empty string in the record would not match it.
    const char* group;
    const char* name;
    const char* type;
    // Compared as a whole number, not bit by bit.
    int32_t flags;
    // The two sides are independent: Source is read directly but written through a function. Both
    // share the one param.
    Access get, set;
    // With a Direct side this is a byte offset into the instance data. With accessors alone it is
    // the number registered for them, such as the selector 2 for SurfaceWidth.
    int32_t param;
} ExpectedProperty;

// One row of a method table, again matched by index.
typedef struct ExpectedMethod {
    // Compared character by character, so letter case, spaces and parentheses all count.
    const char* declaration;
    // True demands an assignment function beside the ordinary one, and false demands that the
    // entry is nil.
    bool assignable;
} ExpectedMethod;

// One class or control. A field left out of a designated initializer is zero, and that is an
// expectation too: an omitted destructor or event table must be absent from a class. Superclass,
// constructor and destructor are compared for classes alone; flags, pictures, default size and
// behaviour slots for controls alone.
typedef struct ExpectedRecord {
    bool isControl;
    const char* name;
    const char* superclass;
    // The exact size, unless sizeIsLowerBound is set.
    size_t dataSize;
    // The rest of the data is the plug-in's own, so only its i386 size is known: a bound that natural layout can
    // only grow, since every field keeps or widens its size.
    bool sizeIsLowerBound;
    // Presence alone is compared. A control has its constructor in behaviour slot 0 instead.
    bool constructor, destructor;
    int32_t flags, toolbarPicture, secondPicture, defaultWidth, defaultHeight;
    // A clear bit demands a nil slot. SpriteSurface fills slots 0, 2, 9 and 10, which gives 1 + 4
    // + 512 + 1024 = 1541.
    unsigned behaviourSlots;  // one bit for each slot that is not nil
    const ExpectedProperty* properties;
    // Must stay directly after the table pointer, because COUNTED sets both with one designator;
    // the same holds for the other two pairs.
    int propertyCount;
    const ExpectedMethod* methods;
    int methodCount;
    // Bare strings are enough, since the other field of an event record is written by the host.
    const char* const* events;
    int eventCount;
} ExpectedRecord;

// Expands to two values separated by a comma, so it fills two neighbouring fields or two
// neighbouring arguments. It needs a real array: with a pointer, sizeof would not yield the number
// of rows.
#define COUNTED(table) table, (int)(sizeof table / sizeof table[0])
// The bit of one slot in behaviourSlots; slot 12 gives 4096.
#define SLOT(slot) (1u << (slot))

// Quillet

static const ExpectedProperty mxScriptProperties[] = {
    {NULL, "State", "Integer", 2, Direct, Direct, offsetof(MxScriptData, state)},
    {NULL, "CurrentLineNumber", "Integer", 2, Direct, None, offsetof(MxScriptData, currentLineNumber)},
    {NULL, "Source", "String", 0, Direct, Accessor, offsetof(MxScriptData, source)},
    {NULL, "EncodingFont", "String", 0, Direct, Direct, offsetof(MxScriptData, encodingFont)},
};
// RunScript looks up "Run()" by this exact text, so a change here must be made there too.
static const ExpectedMethod mxScriptMethods[] = {
    {"Run()", false}, {"PartialRun(millisec As Integer)", false}, {"Reset()", false}, {"Precompile()", false}};
// CheckScriptRuns attaches its handlers by the indices 0 to 3 of this table, so reordering the
// rows would pair handlers with the wrong events.
static const char* const mxScriptEvents[] = {
    "Input(prompt As String) As String",
    "Print(msg As String)",
    "CompilerError(line As Integer, errorNumber As Integer, errorMsg As String)",
    "RuntimeError(line As Integer, error As RuntimeException)",
};

// The size must match exactly here. With 8-byte pointers MxScriptData takes 40 bytes, because both
// its 32-bit fields are followed by 4 bytes of padding.
static const ExpectedRecord quilletRecords[] = {
    {.name = "MxScript",
     .dataSize = sizeof(MxScriptData),
     .constructor = true,
     .destructor = true,
     .properties = COUNTED(mxScriptProperties),
     .methods = COUNTED(mxScriptMethods),
     .events = COUNTED(mxScriptEvents)},
};

// Prismel

enum {
    // Sizes with 4-byte pointers. A 64-bit record may exceed them but not fall below them.
    Light3DBytesOnI386 = 20,
    Object3DBytesOnI386 = 36,
    Group3DBytesOnI386 = 40,
    View3DBytesOnI386 = 220,
};

static const ExpectedProperty light3DProperties[] = {
    {NULL, "Brightness", "Double", 0, Accessor, Accessor, 0},
};
// The data holds 4-byte floats while the properties are Doubles, so a direct read would not yield
// a Double. The accessors still get the field's offset as parameter: 8 for Z, 4 for Y and 0 for X.
static const ExpectedProperty vector3DProperties[] = {
    {NULL, "Z", "Double", 0, Accessor, Accessor, offsetof(Vector3DData, z)},
    {NULL, "Y", "Double", 0, Accessor, Accessor, offsetof(Vector3DData, y)},
    {NULL, "X", "Double", 0, Accessor, Accessor, offsetof(Vector3DData, x)},
};
// Three rows share the name Vector3D, so only the whole declaration tells them apart.
static const ExpectedMethod vector3DMethods[] = {
    {"Vector3D()", false},
    {"Vector3D(x As Double, y as Double, z As Double)", false},
    {"Vector3D(vec As Vector3D)", false},
    {"Copy(vec As Vector3D)", false},
    {"Length() as Double", true},
    {"LenSquared() as Double", true},
    {"Normalize()", false},
    {"Cross(vec as Vector3D) as Vector3D", false},
    {"Dot(vec as Vector3D) as Double", false},
};
// W is the first field of the data, so the offsets run 12, 8, 4, 0 from Z to W.
static const ExpectedProperty quaternionProperties[] = {
    {NULL, "Z", "Double", 0, Accessor, Accessor, offsetof(QuaternionData, z)},
    {NULL, "Y", "Double", 0, Accessor, Accessor, offsetof(QuaternionData, y)},
    {NULL, "X", "Double", 0, Accessor, Accessor, offsetof(QuaternionData, x)},
    {NULL, "W", "Double", 0, Accessor, Accessor, offsetof(QuaternionData, w)},
};
// Invert is registered without parentheses, unlike Normalize().
static const ExpectedMethod quaternionMethods[] = {
    {"Normalize()", false},
    {"Invert", false},
    {"Inverse() as Quaternion", false},
    {"Times(quat as Quaternion) as Quaternion", false},
    {"MultiplyBy(quat as Quaternion)", false},
    {"SetRotateAboutAxis(axisX as Double, axisY as Double, axisZ as Double, radians as Double)", false},
    {"SetBetween(quat1 as Quaternion, quat1 as Quaternion, position as Double)", false},
    {"Transform(vec as Vector3D) as Vector3D", false},
};
// Scale is a float in the data but a Double to the caller, hence the accessors. Shape can be read
// in place, but a write goes through a function.
static const ExpectedProperty object3DProperties[] = {
    {NULL, "Position", "Vector3D", 0, Direct, Direct, offsetof(Object3DFields, position)},
    {NULL, "Orientation", "Quaternion", 0, Direct, Direct, offsetof(Object3DFields, orientation)},
    {NULL, "Scale", "Double", 0, Accessor, Accessor, ANY_PARAM},
    {NULL, "Shape", "Integer", 0, Direct, Accessor, offsetof(Object3DFields, shape)},
    {NULL, "Visible", "Boolean", 0, Direct, Direct, offsetof(Object3DFields, visible)},
};
static const ExpectedMethod object3DMethods[] = {
    {"MoveForward(distance as Double)", false},
    {"Roll(radians as Double)", false},
    {"Pitch(radians as Double)", false},
    {"Yaw(radians as Double)", false},
    {"AddShapeFromString(data as String)", false},
    {"AddShapePicture(image as Picture, scale as Double)", false},
    {"AddShapePictureWithMask(image as Picture, mask as Picture, scale as Double)", false},
    {"AddShapeFromHandle(TQ3Object as Integer)", false},
    {"GetShapeHandle(index as Integer) as Integer", false},
    {"Clone() as Object3D", false},
};
// The two Remove rows differ only in their parameter, and Item is the one row with an assignment
// function.
static const ExpectedMethod group3DMethods[] = {
    {"Count() as Integer", false},     {"Item(idx as Integer) as Object3D", true}, {"Append(obj as Object3D)", false},
    {"Remove(idx as Integer)", false}, {"Remove(obj as Object3D)", false},         {"Update", false},
};
// Hither and Yon are floats behind Integer properties, so neither side is direct. The 0 and 1 of
// the two light properties are plain parameters, not offsets.
static const ExpectedProperty mx3DSpaceProperties[] = {
    {"Initial State", "Hither", "Integer", 0, Accessor, Accessor, ANY_PARAM},
    {"Initial State", "Yon", "Integer", 0, Accessor, Accessor, ANY_PARAM},
    {"Initial State", "FieldOfView", "Integer", 0, Direct, Accessor, offsetof(View3DFields, fieldOfView)},
    {"Initial State", "SkyColor", "Color", 0, Direct, Accessor, offsetof(View3DFields, skyColor)},
    {"Initial State", "AmbientLight", "Integer", 0, Accessor, Accessor, 0},
    {"Initial State", "FloodLight", "Integer", 0, Accessor, Accessor, 1},
    {"Initial State", "FogVisible", "Boolean", 0, Direct, Direct, offsetof(View3DFields, fogVisible)},
    {"Initial State", "FogStart", "Integer", 0, Accessor, Accessor, ANY_PARAM},
    {"Initial State", "Wireframe", "Boolean", 0, Direct, Accessor, offsetof(View3DFields, wireframe)},
    {"Initial State", "DebugCube", "Boolean", 0, Direct, Direct, offsetof(View3DFields, debugCube)},
    {"Runtime State", "Background", "Object3D", 2, Direct, Direct, offsetof(View3DFields, background)},
    {"Runtime State", "Camera", "Object3D", 2, Direct, Direct, offsetof(View3DFields, camera)},
    {"Runtime State", "Objects", "Group3D", 2, Direct, Direct, offsetof(View3DFields, objects)},
};
static const ExpectedMethod mx3DSpaceMethods[] = {
    {"FindObject(X as Integer, Y as Integer) as Object3D", false},
    {"FindPoint(X as Integer, Y as Integer) as Vector3D", false},
    {"Update", false},
};
static const char* const mx3DSpaceEvents[] = {
    "MouseDown(X As Integer, Y As Integer) As Boolean",
    "MouseDrag(X As Integer, Y As Integer)",
    "MouseUp(X As Integer, Y As Integer)",
};

// Group3D follows its superclass Object3D and has no properties, so its property table must be
// nil. Vector3D and Quaternion are public whole, which makes 12 and 16 bytes their exact sizes.
static const ExpectedRecord prismelRecords[] = {
    // The destructor releases the 3D library's light, which would otherwise outlive the instance.
    {.name = "Light3D",
     .dataSize = Light3DBytesOnI386,
     .sizeIsLowerBound = true,
     .constructor = true,
     .destructor = true,
     .properties = COUNTED(light3DProperties)},
    {.name = "Vector3D",
     .dataSize = sizeof(Vector3DData),
     .properties = COUNTED(vector3DProperties),
     .methods = COUNTED(vector3DMethods)},
    {.name = "Quaternion",
     .dataSize = sizeof(QuaternionData),
     .constructor = true,
     .properties = COUNTED(quaternionProperties),
     .methods = COUNTED(quaternionMethods)},
    {.name = "Object3D",
     .dataSize = Object3DBytesOnI386,
     .sizeIsLowerBound = true,
     .constructor = true,
     .destructor = true,
     .properties = COUNTED(object3DProperties),
     .methods = COUNTED(object3DMethods)},
    {.name = "Group3D",
     .superclass = "Object3D",
     .dataSize = Group3DBytesOnI386,
     .sizeIsLowerBound = true,
     .constructor = true,
     .destructor = true,
     .methods = COUNTED(group3DMethods)},
    {.isControl = true,
     .name = "Mx3DSpace",
     .dataSize = View3DBytesOnI386,
     .sizeIsLowerBound = true,
     .flags = 8,
     .toolbarPicture = 128,
     .secondPicture = 129,
     .defaultWidth = 256,
     .defaultHeight = 256,
     .behaviourSlots = SLOT(SlotConstructor) | SLOT(SlotRedraw) | SLOT(SlotMouseDown) | SLOT(SlotMouseDrag) |
                       SLOT(SlotMouseUp) | SLOT(SlotOpen) | SLOT(SlotClose) | SLOT(SlotNoEffect),
     .properties = COUNTED(mx3DSpaceProperties),
     .methods = COUNTED(mx3DSpaceMethods),
     .events = COUNTED(mx3DSpaceEvents)},
};

// Flickard

enum { SpriteBytesOnI386 = 56, SurfaceBytesOnI386 = 128 };

// ScreenX and ScreenY both pass 0, so the parameter does not distinguish them.
static const ExpectedProperty spriteProperties[] = {
    {NULL, "Group", "Integer", 0, Direct, Accessor, offsetof(SpriteFields, group)},
    {NULL, "Priority", "Integer", 0, Direct, Accessor, offsetof(SpriteFields, priority)},
    {NULL, "Image", "Picture", 0, Direct, Accessor, offsetof(SpriteFields, image)},
    {NULL, "Y", "Integer", 0, Direct, Direct, offsetof(SpriteFields, y)},
    {NULL, "X", "Integer", 0, Direct, Direct, offsetof(SpriteFields, x)},
    {NULL, "ScreenY", "Integer", 0, Accessor, Accessor, 0},
    {NULL, "ScreenX", "Integer", 0, Accessor, Accessor, 0},
};
static const ExpectedMethod spriteMethods[] = {{"Close", false}};

// The four bounds properties pass a selector: left 0, top 1, width 2, height 3.
static const ExpectedProperty surfaceProperties[] = {
    {"Behavior", "FrameSpeed", "Integer", 0, Direct, Direct, offsetof(SurfaceFields, frameSpeed)},
    {"Behavior", "ClickToStop", "Boolean", 0, Direct, Direct, offsetof(SurfaceFields, clickToStop)},
    {"Behavior", "ClickToClose", "Boolean", 2, Direct, Direct, offsetof(SurfaceFields, clickToStop)},
    {"Appearance", "Backdrop", "Picture", 0, Direct, Accessor, offsetof(SurfaceFields, backdrop)},
    {"Appearance", "Depth", "Integer", 0, Direct, Accessor, offsetof(SurfaceFields, depth)},
    {"Appearance", "SurfaceWidth", "Integer", 0, Accessor, Accessor, 2},
    {"Appearance", "SurfaceHeight", "Integer", 0, Accessor, Accessor, 3},
    {"Appearance", "SurfaceLeft", "Integer", 0, Accessor, Accessor, 0},
    {"Appearance", "SurfaceTop", "Integer", 0, Accessor, Accessor, 1},
    {NULL, "ScrollY", "Integer", 2, Direct, Direct, offsetof(SurfaceFields, scrollY)},
    {NULL, "ScrollX", "Integer", 2, Direct, Direct, offsetof(SurfaceFields, scrollX)},
};
static const ExpectedMethod surfaceMethods[] = {
    {"Run", false},
    {"Close", false},
    {"Stop", false},
    {"NewSprite(Image as Picture, X as Integer, Y as Integer) as Sprite", false},
    {"Attach(s as Sprite)", false},
    {"KeyTest(KeyCode as Integer) as Boolean", false},
    {"Scroll(dx as Integer, dy as Integer)", false},
    {"Update", false},
};
static const char* const surfaceEvents[] = {
    "PaintTile(g As Graphics, xpos As Integer, ypos as Integer)",
    "NextFrame()",
    "Collision(s1 as Sprite, s2 as Sprite)",
};

// Sprite must have a constructor but no destructor. SpriteSurface leaves out flags and so expects
// 0.
static const ExpectedRecord flickardRecords[] = {
    {.name = "Sprite",
     .dataSize = SpriteBytesOnI386,
     .sizeIsLowerBound = true,
     .constructor = true,
     .properties = COUNTED(spriteProperties),
     .methods = COUNTED(spriteMethods)},
    {.isControl = true,
     .name = "SpriteSurface",
     .dataSize = SurfaceBytesOnI386,
     .sizeIsLowerBound = true,
     .toolbarPicture = 188,
     .secondPicture = 189,
     .defaultWidth = 256,
     .defaultHeight = 192,
     .behaviourSlots = SLOT(SlotConstructor) | SLOT(SlotRedraw) | SLOT(SlotOpen) | SLOT(SlotClose),
     .properties = COUNTED(surfaceProperties),
     .methods = COUNTED(surfaceMethods),
     .events = COUNTED(surfaceEvents)},
};

#endif
