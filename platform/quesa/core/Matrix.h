#pragma once

#include "platform/quesa/core/Vector.h"

namespace quesa {

// A transform of row vectors: the translation is in the last row, and `a * b` means a, then b.
struct Matrix {
    double cells[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    // Takes the unit vectors to `x`, `y` and `z`, and the origin to `origin`.
    static Matrix FromAxes(const Vector& x, const Vector& y, const Vector& z, const Vector& origin = {});
    static Matrix Translation(const Vector& offset);
    static Matrix Scaling(const Vector& factors);

    // Only turns, whatever the quaternion's length.
    static Matrix Rotation(const Q3Quaternion& rotation);

    Vector Row(int row) const { return {cells[row][0], cells[row][1], cells[row][2]}; }
    Vector TransformVector(const Vector& v) const { return Row(0) * v.x + Row(1) * v.y + Row(2) * v.z; }

    Vector TransformPoint(const Vector& p) const {
        const Vector moved = TransformVector(p) + Row(3);
        const double w = p.x * cells[0][3] + p.y * cells[1][3] + p.z * cells[2][3] + cells[3][3];
        return w == 1 ? moved : moved * (1 / w);
    }

    // The transform that keeps a normal upright on the front of its face. It does not keep its length.
    Matrix ForNormals() const;
};

Matrix operator*(const Matrix& first, const Matrix& then);

}  // namespace quesa
