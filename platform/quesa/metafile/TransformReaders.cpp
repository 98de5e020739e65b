/*
 * Reads 3DMF transforms, each as a matrix wrapped in a Transform. One function for each kind takes
 * its numbers from the fields, and a template adapts it to the signature that the table of readers
 * needs.
 */
#include "platform/quesa/metafile/ObjectReaders.h"

namespace quesa {
namespace {

Matrix ReadTranslate(Fields& fields) {
    return Matrix::Translation(Widen(fields.Point()));
}

Matrix ReadScale(Fields& fields) {
    return Matrix::Scaling(Widen(fields.Point()));
}

Matrix ReadRotate(Fields& fields) {
    const size_t axis = fields.Choice({"X", "Y", "Z"});
    const double radians = fields.Number();
    // For Z the axis is 2, so from is 0 and towards is 1: the cosines go to cells [0][0] and
    // [1][1], the sine to [0][1] and its negative to [1][0].
    const size_t from = (axis + 1) % 3, towards = (axis + 2) % 3;
    Matrix matrix;
    matrix.cells[from][from] = matrix.cells[towards][towards] = std::cos(radians);
    matrix.cells[from][towards] = std::sin(radians);
    matrix.cells[towards][from] = -std::sin(radians);
    return matrix;
}

Matrix ReadQuaternion(Fields& fields) {
    // Braces evaluate from left to right, so the numbers are taken in the order of the text; plain
    // function arguments would not promise that.
    return Matrix::Rotation({fields.Number(), fields.Number(), fields.Number(), fields.Number()});
}

Matrix ReadMatrix(Fields& fields) {
    Matrix matrix;
    for (auto& row : matrix.cells) {
        for (double& cell : row) cell = fields.Number();
    }
    return matrix;
}

template <Matrix (*read)(Fields&)>
ObjectPtr ReadTransform(const ObjectInput& input) {
    return std::make_shared<Transform>(read(input.fields));
}

constexpr ObjectReader kReaders[] = {
    {"Translate", ReadTransform<ReadTranslate>}, {"Scale", ReadTransform<ReadScale>},
    {"Rotate", ReadTransform<ReadRotate>},       {"Quaternion", ReadTransform<ReadQuaternion>},
    {"Matrix", ReadTransform<ReadMatrix>},
};

}  // namespace

std::span<const ObjectReader> TransformReaders() {
    return kReaders;
}

}  // namespace quesa
