/*
 * Implements the Object3D class that programs see: a position, an orientation and a list of
 * reference-counted Quesa shapes, with an index into that list. The host enters through the
 * callbacks in the two tables near the end, which object3DClass ties to construction and teardown.
 * The free functions at the top move and turn in world axes, so a method that speaks of the
 * object's own axes first passes its vector through ObjectTransformVector. Shapes live between
 * AcquireQuesa in the constructor and ReleaseQuesa in the destructor.
 */
#include "space3d/Object3D.h"

#include "space3d/MetafileShape.h"
#include "space3d/PictureShape.h"
#include "space3d/ValueClass.h"

void MoveObjectBy(Object3D& object, const Q3Vector& offset) {
    if (Q3Point* p = object.Position()) *p = {p->x + offset.x, p->y + offset.y, p->z + offset.z};
}

void PlaceObjectAt(Object3D& object, const Q3Point& point) {
    if (Q3Point* position = object.Position()) *position = point;
}

void RotateObjectAboutAxis(Object3D& object, const Q3Vector& axis, double radians) {
    Q3Quaternion* orientation = object.Orientation();
    if (!orientation) return;
    Q3Quaternion turn;
    Q3Quaternion_SetRotateAboutAxis(&turn, &axis, static_cast<float>(radians));
    // Putting the turn on the left applies it after the present orientation, hence about a world
    // axis. Normalizing afterwards keeps rounding errors from building up over many small turns.
    Q3Quaternion_Multiply(orientation, &turn, orientation);
    Q3Quaternion_Normalize(orientation, orientation);
}

Q3Point ObjectTransformPoint(const Object3D& object, Q3Point point) {
    if (object.orientation) Q3Point3D_TransformQuaternion(&point, object.Orientation(), &point);
    return point;
}

Q3Vector ObjectTransformVector(const Object3D& object, Q3Vector vector) {
    if (object.orientation) Q3Vector3D_TransformQuaternion(&vector, object.Orientation(), &vector);
    return vector;
}

namespace {

void Construct(HostObject self) {
    // The instance data is the host's memory, so the C++ object is built in place there. Either
    // reference may be nil if its instance cannot be made, which is why later code tests them.
    new (&Object3DOf(self)) Object3D{.position = NewInstance("Vector3D"), .orientation = NewInstance("Quaternion")};
    AcquireQuesa();
}

// Emptied rather than destroyed: dropping a reference can run the program's code, which may still look at the fields.
void Destruct(HostObject self) {
    Object3D& object = Object3DOf(self);
    // The shapes are references to Quesa objects, so they must go before ReleaseQuesa.
    object.shapes.Clear();
    object.position = {};
    object.orientation = {};
    ReleaseQuesa();
}

void SetShape(HostObject self, int32_t, int32_t index) {
    Object3D& object = Object3DOf(self);
    // Clamps instead of raising: with 3 shapes, 7 becomes 2 and -4 becomes 0. The count is made
    // signed so that an empty list gives -1 rather than a huge number, and ShapeAt answers nil for
    // that.
    object.shape = index < 0 ? 0 : std::min(index, static_cast<int32_t>(object.shapes.Count()) - 1);
}

void MoveForward(HostObject self, double distance) {
    Object3D& object = Object3DOf(self);
    if (!AllPresent(object.position, object.orientation)) return;
    // Forward is the object's own +z, turned into world axes before it is added. After a half turn
    // about y, a distance of 5 lowers the world z by 5.
    MoveObjectBy(object, ObjectTransformVector(object, {0, 0, static_cast<float>(distance)}));
}

// The axis is a template argument, so Roll, Pitch and Yaw each get a callback of their own from
// one body.
template <const Q3Vector& ownAxis>
void TurnAbout(HostObject self, double radians) {
    Object3D& object = Object3DOf(self);
    if (AllPresent(object.orientation)) RotateObjectAboutAxis(object, ObjectTransformVector(object, ownAxis), radians);
}

void AddShapePicture(HostObject self, HostObject image, double scale) {
    AddPictureShape(self, image, nullptr, scale);
}

// A display group takes shapes and nothing else.
bool IsShape(TQ3Object object) {
    const QuesaRef trial(Q3DisplayGroup_New());
    // Quesa returns position 0 when a group refuses an object. The trial group lets go of the
    // object again when it is released on return.
    return Q3Group_AddObject(trial.Get(), object) != 0;
}

void AddShapeFromHandle(HostObject self, int32_t handle) {
    // Widening through an unsigned type keeps a handle with its top bit set from being
    // sign-extended where pointers are longer than 32 bits.
    const auto shape = reinterpret_cast<TQ3Object>(uintptr_t{static_cast<uint32_t>(handle)});
    if (!IsShape(shape)) return ReportQuesaError(Q3Status::Failure, kUtilSource, __LINE__);
    // The list takes a reference of its own, so the program keeps the one it had.
    Object3DOf(self).shapes.Append(QuesaRef(Q3Shared_GetReference(shape)));
}

// The reference is the program's.
int32_t GetShapeHandle(HostObject self, int32_t index) {
    if (const TQ3Object shape = Object3DOf(self).ShapeAt(index)) {
        return static_cast<int32_t>(reinterpret_cast<uintptr_t>(Q3Shared_GetReference(shape)));
    }
    RaiseException("OutOfBoundsException");
    return 0;
}

HostObject Clone(HostObject self) {
    HostObjectRef clone = NewInstance("Object3D");
    if (!clone) return nullptr;
    const auto& shapes = Object3DOf(self).shapes;
    auto& clonedShapes = Object3DOf(clone.Get()).shapes;
    clonedShapes.SetCapacity(shapes.Count());
    // The clone shares the shapes themselves, with one more reference to each. Its position,
    // orientation, scale and the other fields keep the values that Construct gave them.
    for (const QuesaRef& shape : shapes) clonedShapes.Append(QuesaRef(Q3Shared_GetReference(shape.Get())));
    return clone.Release();
}

// DirectAccess entries let the host use the field at the given offset without a call here. Shape
// is read that way too, but written through SetShape, which clamps it.
PropertyDefinition properties[] = {
    {nullptr, "Position", "Vector3D", 0, DirectAccess(), DirectAccess(), offsetof(Object3D, position)},
    {nullptr, "Orientation", "Quaternion", 0, DirectAccess(), DirectAccess(), offsetof(Object3D, orientation)},
    FloatProperty<object3DClass>("Scale", offsetof(Object3D, scale)),
    {nullptr, "Shape", "Integer", 0, DirectAccess(), Callback<SetShape>(), offsetof(Object3D, shape)},
    {nullptr, "Visible", "Boolean", 0, DirectAccess(), DirectAccess(), offsetof(Object3D, visible)},
};

MethodDefinition methods[] = {
    {Callback<MoveForward>(), nullptr, "MoveForward(distance as Double)"},
    {Callback<TurnAbout<kForwardAxis>>(), nullptr, "Roll(radians as Double)"},
    {Callback<TurnAbout<kSidewaysAxis>>(), nullptr, "Pitch(radians as Double)"},
    {Callback<TurnAbout<kUpAxis>>(), nullptr, "Yaw(radians as Double)"},
    {Callback<AddShapeFromString>(), nullptr, "AddShapeFromString(data as String)"},
    {Callback<AddShapePicture>(), nullptr, "AddShapePicture(image as Picture, scale as Double)"},
    {Callback<AddPictureShape>(), nullptr,
     "AddShapePictureWithMask(image as Picture, mask as Picture, scale as Double)"},
    {Callback<AddShapeFromHandle>(), nullptr, "AddShapeFromHandle(TQ3Object as Integer)"},
    {Callback<GetShapeHandle>(), nullptr, "GetShapeHandle(index as Integer) as Integer"},
    {Callback<Clone>(), nullptr, "Clone() as Object3D"},
};

}  // namespace

ClassDefinition object3DClass = {
    .name = "Object3D",
    .dataSize = sizeof(Object3D),
    .constructor = Callback<Construct>(),
    .destructor = Callback<Destruct>(),
    .properties = properties,
    .propertyCount = std::size(properties),
    .methods = methods,
    .methodCount = std::size(methods),
};
