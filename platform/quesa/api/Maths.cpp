/*
 * Does the library's arithmetic on vectors, quaternions and bounding boxes. The vector and
 * quaternion calls work in double precision and narrow to float when Store writes the result.
 * Operands are read before that write, which is what lets the result be one of them. These calls
 * do not go through Attempt, so their pointers must be valid, and they do not ask whether the
 * library is started.
 */
#include <algorithm>

#include "platform/quesa/Quesa.h"
#include "platform/quesa/core/Matrix.h"
#include "platform/quesa/scene/Mesh.h"

namespace quesa {
namespace {

// A quaternion in double precision.
struct Turn {
    double scalar;
    Vector vector;

    Turn operator*(double factor) const { return {scalar * factor, vector * factor}; }
    Turn operator+(const Turn& other) const { return {scalar + other.scalar, vector + other.vector}; }
};

Turn Widen(const Q3Quaternion& q) {
    return {q.w, {q.x, q.y, q.z}};
}

double Dot(const Turn& a, const Turn& b) {
    return a.scalar * b.scalar + Dot(a.vector, b.vector);
}

Q3Quaternion* Store(const Turn& turn, Q3Quaternion* result) {
    const Q3Vector vector = Narrow(turn.vector);
    *result = {static_cast<float>(turn.scalar), vector.x, vector.y, vector.z};
    return result;
}

Q3Vector* Store(const Vector& vector, Q3Vector* result) {
    *result = Narrow(vector);
    return result;
}

}  // namespace
}  // namespace quesa

using namespace quesa;

Q3Vector* Q3Vector3D_Normalize(const Q3Vector* vector, Q3Vector* result) {
    return Store(Normalized(Widen(*vector)), result);
}

Q3Vector* Q3Vector3D_TransformQuaternion(const Q3Vector* vector, const Q3Quaternion* rotation, Q3Vector* result) {
    return Store(Matrix::Rotation(*rotation).TransformVector(Widen(*vector)), result);
}

Q3Point* Q3Point3D_TransformQuaternion(const Q3Point* point, const Q3Quaternion* rotation, Q3Point* result) {
    return Q3Vector3D_TransformQuaternion(point, rotation, result);
}

Q3Vector* Q3Point3D_Subtract(const Q3Point* a, const Q3Point* b, Q3Vector* result) {
    return Store(Widen(*a) - Widen(*b), result);
}

Q3Point* Q3Point3D_Vector3D_Add(const Q3Point* point, const Q3Vector* vector, Q3Point* result) {
    return Store(Widen(*point) + Widen(*vector), result);
}

Q3Quaternion* Q3Quaternion_Normalize(const Q3Quaternion* quaternion, Q3Quaternion* result) {
    const Turn turn = Widen(*quaternion);
    const double length = std::sqrt(Dot(turn, turn));
    // A quaternion of zero length has no direction and is passed on as it is, which avoids
    // dividing by zero.
    return Store(length > 0 ? turn * (1 / length) : turn, result);
}

Q3Quaternion* Q3Quaternion_Invert(const Q3Quaternion* quaternion, Q3Quaternion* result) {
    const Turn turn = Widen(*quaternion);
    const Turn conjugate = {turn.scalar, -turn.vector};
    const double lengthSquared = Dot(turn, turn);
    // The inverse is the conjugate over the squared length: {2, 0, 0, 0} gives 2 / 4, so {0.5, 0,
    // 0, 0}. For a unit quaternion it is just the conjugate, and zero stays zero.
    return Store(lengthSquared > 0 ? conjugate * (1 / lengthSquared) : conjugate, result);
}

Q3Quaternion* Q3Quaternion_Multiply(const Q3Quaternion* first, const Q3Quaternion* then, Q3Quaternion* result) {
    const Turn a = Widen(*first), b = Widen(*then);
    // This is the product `then` times `first`, hence b before a in the cross product. A quarter
    // turn about x and then one about y give {0.5, 0.5, 0.5, -0.5}; with the cross product
    // swapped, z would be +0.5 and the turns would apply in the opposite order.
    const Vector vector = a.vector * b.scalar + b.vector * a.scalar + Cross(b.vector, a.vector);
    return Store(Turn{a.scalar * b.scalar - Dot(a.vector, b.vector), vector}, result);
}

Q3Quaternion* Q3Quaternion_SetRotateAboutAxis(Q3Quaternion* result, const Q3Vector* unitAxis, float radians) {
    // A quaternion holds half its angle: a half turn about z becomes {0, 0, 0, 1}, up to rounding.
    // The result has unit length only if the axis has.
    const double half = radians / 2.0;
    return Store(Turn{std::cos(half), Widen(*unitAxis) * std::sin(half)}, result);
}

Q3Quaternion* Q3Quaternion_MatchReflection(const Q3Quaternion* a, const Q3Quaternion* b, Q3Quaternion* result) {
    // A quaternion and its negative are the same rotation. Q3Quaternion_InterpolateLinear does not
    // choose between them, so matching first is what makes it take the shorter way.
    return Store(Widen(*a) * (Dot(Widen(*a), Widen(*b)) < 0 ? -1 : 1), result);
}

Q3Quaternion* Q3Quaternion_InterpolateLinear(const Q3Quaternion* a, const Q3Quaternion* b, float position,
                                             Q3Quaternion* result) {
    // Where the arc is too short to divide by its sine, its chord serves.
    constexpr double kSmallestSine = 1e-6;
    const Turn from = Widen(*a), to = Widen(*b);
    // Rounding can carry the dot product of two unit quaternions just past 1, where acos would
    // give NaN.
    const double angle = std::acos(std::clamp(Dot(from, to), -1.0, 1.0));
    const double sine = std::sin(angle);
    // With 90 degrees between the two, position 0.5 gives each a share of sin 45 / sin 90, about
    // 0.707, which keeps the sum at unit length.
    const auto share = [&](double part) { return sine > kSmallestSine ? std::sin(part * angle) / sine : part; };
    return Store(from * share(1.0 - position) + to * share(position), result);
}

Q3BoundingBox* Q3BoundingBox_SetFromPoints3D(Q3BoundingBox* result, const Q3Point* points, uint32_t count,
                                             uint32_t stride) {
    Q3BoundingBox box;
    for (size_t i = 0; i < count; ++i) {
        // The stride is in bytes, so the points may lie inside larger records. With a count of 0
        // the box stays marked empty.
        Enclose(box, *reinterpret_cast<const Q3Point*>(reinterpret_cast<const char*>(points) + i * stride));
    }
    *result = box;
    return result;
}
