/*
 * Implements the Quaternion class that programs see, whose instance data is a bare Q3Quaternion.
 * Normalize, Invert, MultiplyBy and the two Set methods change the object itself, while Inverse,
 * Times and Transform leave it alone and return a new object. Methods that take objects check them
 * with AllPresent first, so a nil argument raises an exception in the program and changes nothing.
 */
#include "space3d/Quaternion.h"

#include <iterator>

#include "space3d/ValueClass.h"
#include "space3d/Vector3D.h"

// The property table hands these fields to the host by offset, and w takes the first four bytes.
static_assert(sizeof(Q3Quaternion) == 16 && offsetof(Q3Quaternion, x) == 4 && offsetof(Q3Quaternion, y) == 8 &&
              offsetof(Q3Quaternion, z) == 12);

namespace {

Q3Quaternion& Self(HostObject self) {
    return GetInstanceData<Q3Quaternion>(self, quaternionClass);
}

void Construct(HostObject self) {
    // The identity rotation: x, y and z are left out of the initializer and so become 0.
    Self(self) = {.w = 1};
}

void Normalize(HostObject self) {
    Q3Quaternion& q = Self(self);
    // Each square is formed and added as Extended, and not first rounded to float.
    const Extended sum = Extended{q.x} * q.x + Extended{q.w} * q.w + Extended{q.y} * q.y + Extended{q.z} * q.z;
    Rescale(RoundedRoot(sum), 1, q.w, q.x, q.y, q.z);
}

void Invert(HostObject self) {
    Q3Quaternion_Invert(&Self(self), &Self(self));
}

HostObject Inverse(HostObject self) {
    Q3Quaternion inverse;
    // The Quesa call returns the address of its result, here a local, so the value has to be
    // passed on before this method returns.
    return NewValue<quaternionClass>(*Q3Quaternion_Invert(&Self(self), &inverse));
}

HostObject Times(HostObject self, HostObject other) {
    if (!AllPresent(other)) return nullptr;
    Q3Quaternion product;
    return NewValue<quaternionClass>(*Q3Quaternion_Multiply(&Self(self), &Self(other), &product));
}

void MultiplyBy(HostObject self, HostObject other) {
    // Self is both the left operand and the result, the same order as in Times.
    if (AllPresent(other)) Q3Quaternion_Multiply(&Self(self), &Self(other), &Self(self));
}

void SetRotateAboutAxis(HostObject self, double x, double y, double z, double radians) {
    Q3Vector axis = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    // Quesa expects an axis of unit length, and the program may pass one of another length: (0, 0,
    // 5) becomes (0, 0, 1).
    Q3Vector3D_Normalize(&axis, &axis);
    Q3Quaternion_SetRotateAboutAxis(&Self(self), &axis, static_cast<float>(radians));
}

void SetBetween(HostObject self, HostObject from, HostObject to, double position) {
    if (!AllPresent(from, to)) return;
    Q3Quaternion start;
    // A quaternion and its negative stand for the same rotation. Taking whichever sign of `from`
    // lies nearer to `to` makes the interpolation go the shorter way round. The result is put in a
    // local, so `from` keeps its sign. Position 0 then gives the start and 1 gives `to`.
    Q3Quaternion_MatchReflection(&Self(from), &Self(to), &start);
    Q3Quaternion_InterpolateLinear(&start, &Self(to), static_cast<float>(position), &Self(self));
}

HostObject Transform(HostObject self, HostObject vector) {
    if (!AllPresent(vector)) return nullptr;
    Q3Vector turned;
    // Writes to a local, so the program's vector stays as it was and the turned one comes back as
    // a new object.
    return NewVector3D(*Q3Vector3D_TransformQuaternion(VectorOf(vector), &Self(self), &turned));
}

PropertyDefinition properties[] = {
    FloatProperty<quaternionClass>("Z", offsetof(Q3Quaternion, z)),
    FloatProperty<quaternionClass>("Y", offsetof(Q3Quaternion, y)),
    FloatProperty<quaternionClass>("X", offsetof(Q3Quaternion, x)),
    FloatProperty<quaternionClass>("W", offsetof(Q3Quaternion, w)),
};

MethodDefinition methods[] = {
    {Callback<Normalize>(), nullptr, "Normalize()"},
    {Callback<Invert>(), nullptr, "Invert"},
    {Callback<Inverse>(), nullptr, "Inverse() as Quaternion"},
    {Callback<Times>(), nullptr, "Times(quat as Quaternion) as Quaternion"},
    {Callback<MultiplyBy>(), nullptr, "MultiplyBy(quat as Quaternion)"},
    {Callback<SetRotateAboutAxis>(), nullptr,
     "SetRotateAboutAxis(axisX as Double, axisY as Double, axisZ as Double, radians as Double)"},
    {Callback<SetBetween>(), nullptr, "SetBetween(quat1 as Quaternion, quat1 as Quaternion, position as Double)"},
    {Callback<Transform>(), nullptr, "Transform(vec as Vector3D) as Vector3D"},
};

}  // namespace

// The data is four floats that own nothing, so no destructor is given.
ClassDefinition quaternionClass = {
    .name = "Quaternion",
    .dataSize = sizeof(Q3Quaternion),
    .constructor = Callback<Construct>(),
    .properties = properties,
    .propertyCount = std::size(properties),
    .methods = methods,
    .methodCount = std::size(methods),
};
