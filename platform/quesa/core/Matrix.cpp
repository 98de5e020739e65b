/*
 * Builds and combines transforms, mostly by telling FromAxes where the three axes and the origin
 * go.
 */
#include "platform/quesa/core/Matrix.h"

namespace quesa {

Matrix Matrix::FromAxes(const Vector& x, const Vector& y, const Vector& z, const Vector& origin) {
    return {{{x.x, x.y, x.z, 0}, {y.x, y.y, y.z, 0}, {z.x, z.y, z.z, 0}, {origin.x, origin.y, origin.z, 1}}};
}

Matrix Matrix::Translation(const Vector& offset) {
    return FromAxes({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, offset);
}

Matrix Matrix::Scaling(const Vector& factors) {
    return FromAxes({factors.x, 0, 0}, {0, factors.y, 0}, {0, 0, factors.z});
}

Matrix Matrix::Rotation(const Q3Quaternion& rotation) {
    const double w = rotation.w, x = rotation.x, y = rotation.y, z = rotation.z;
    const double lengthSquared = w * w + x * x + y * y + z * z;
    // A zero quaternion describes no turn and would divide by zero below, so it gives the
    // identity.
    if (lengthSquared == 0) return {};
    // Dividing by the squared length normalises without a square root: w = 1, z = 1 gives s = 1
    // and takes the x axis to (0, 1, 0), a quarter turn.
    const double s = 2 / lengthSquared;
    return FromAxes({1 - s * (y * y + z * z), s * (x * y + w * z), s * (x * z - w * y)},
                    {s * (x * y - w * z), 1 - s * (x * x + z * z), s * (y * z + w * x)},
                    {s * (x * z + w * y), s * (y * z - w * x), 1 - s * (x * x + y * y)});
}

Matrix Matrix::ForNormals() const {
    // These cross products are the inverse transpose times the determinant, so flat transforms
    // need no division by zero. Scaling by (2, 1, 1) becomes (1, 2, 2).
    return FromAxes(Cross(Row(1), Row(2)), Cross(Row(2), Row(0)), Cross(Row(0), Row(1)));
}

Matrix operator*(const Matrix& first, const Matrix& then) {
    Matrix product;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            double sum = 0;
            for (int i = 0; i < 4; ++i) sum += first.cells[row][i] * then.cells[i][column];
            product.cells[row][column] = sum;
        }
    }
    return product;
}

}  // namespace quesa
