/*
 * Gives the host's programs a vector of three floats, kept in the instance data as the very record
 * that the 3D library takes. The two tables near the end tie names to the functions here, which
 * reach the record through Self. Normalize and SetLenSquared both end in SetLength, so they share
 * its treatment of a vector without length.
 */
#include "space3d/Vector3D.h"

#include <iterator>

#include "space3d/ValueClass.h"

static_assert(sizeof(Q3Vector) == 12 && offsetof(Q3Vector, y) == 4 && offsetof(Q3Vector, z) == 8);

namespace {

Q3Vector& Self(HostObject self) {
    return GetInstanceData<Q3Vector>(self, vector3DClass);
}

Extended DotProduct(const Q3Vector& a, const Q3Vector& b) {
    return Extended{a.y} * b.y + Extended{a.x} * b.x + Extended{a.z} * b.z;
}

float LengthOf(const Q3Vector& v) {
    return RoundedRoot(DotProduct(v, v));
}

void Clear(HostObject self) {
    Self(self) = {};
}

void Set(HostObject self, double x, double y, double z) {
    Self(self) = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

// Serves as a constructor too, where an argument that AllPresent turns down leaves the zeros that
// the instance began with.
void Copy(HostObject self, HostObject other) {
    if (AllPresent(other)) Self(self) = Self(other);
}

double Length(HostObject self) {
    return LengthOf(Self(self));
}

// Setting (3, 4, 0) to 10 finds the length 5 and so the factor 2, which gives (6, 8, 0). A
// negative length turns the vector round. Zero loses the direction for good, since Rescale then
// leaves the vector alone.
void SetLength(HostObject self, double length) {
    Q3Vector& v = Self(self);
    Rescale(LengthOf(v), length, v.x, v.y, v.z);
}

// Taken from the components and not from Length, which has already been rounded to a float.
double LenSquared(HostObject self) {
    return static_cast<double>(DotProduct(Self(self), Self(self)));
}

void SetLenSquared(HostObject self, double square) {
    SetLength(self, std::sqrt(square));
}

void Normalize(HostObject self) {
    SetLength(self, 1);
}

HostObject Cross(HostObject self, HostObject other) {
    if (!AllPresent(other)) return nullptr;
    const Q3Vector &a = Self(self), &b = Self(other);
    // Crossing (1, 0, 0) with (0, 1, 0) leaves just z, as 1 * 1 - 0 * 0, so the result is (0, 0,
    // 1). The other order of the two gives (0, 0, -1).
    const auto minor = [](Extended p, Extended q, Extended r, Extended s) { return static_cast<float>(p * q - r * s); };
    return NewVector3D({minor(a.y, b.z, a.z, b.y), minor(a.z, b.x, a.x, b.z), minor(a.x, b.y, a.y, b.x)});
}

double Dot(HostObject self, HostObject other) {
    return AllPresent(other) ? static_cast<double>(DotProduct(Self(self), Self(other))) : 0;
}

// One getter and one setter serve all three. The byte offset in each entry tells them which float
// is meant.
PropertyDefinition properties[] = {
    FloatProperty<vector3DClass>("Z", offsetof(Q3Vector, z)),
    FloatProperty<vector3DClass>("Y", offsetof(Q3Vector, y)),
    FloatProperty<vector3DClass>("X", offsetof(Q3Vector, x)),
};

MethodDefinition methods[] = {
    {Callback<Clear>(), nullptr, "Vector3D()"},
    {Callback<Set>(), nullptr, "Vector3D(x As Double, y as Double, z As Double)"},
    {Callback<Copy>(), nullptr, "Vector3D(vec As Vector3D)"},
    {Callback<Copy>(), nullptr, "Copy(vec As Vector3D)"},
    {Callback<Length>(), Callback<SetLength>(), "Length() as Double"},
    {Callback<LenSquared>(), Callback<SetLenSquared>(), "LenSquared() as Double"},
    {Callback<Normalize>(), nullptr, "Normalize()"},
    {Callback<Cross>(), nullptr, "Cross(vec as Vector3D) as Vector3D"},
    {Callback<Dot>(), nullptr, "Dot(vec as Vector3D) as Double"},
};

}  // namespace

// It needs no constructor: the host hands out instance data that is all zeros.
ClassDefinition vector3DClass = {
    .name = "Vector3D",
    .dataSize = sizeof(Q3Vector),
    .properties = properties,
    .propertyCount = std::size(properties),
    .methods = methods,
    .methodCount = std::size(methods),
};

HostObject NewVector3D(const Q3Vector& value) {
    return NewValue<vector3DClass>(value);
}
