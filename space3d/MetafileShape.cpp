/*
 * Turns metafile text into a display group by wrapping its bytes in memory storage, opening that
 * as a file and adding its objects one by one. A failure is only reported: the group joins the
 * shapes with whatever was read before it.
 */
#include "space3d/MetafileShape.h"

#include "space3d/Object3D.h"
#include "space3d/PrismelServices.h"

namespace {

Q3Status ReadInto(TQ3Object group, HostString data) {
    const auto length = static_cast<uint32_t>(HostStringLength(data));
    const QuesaRef file(Q3File_New());
    const QuesaRef storage(Q3MemoryStorage_NewBuffer(length > 0 ? StringGetCString(data) : "", length, length));
    uint32_t mode = 0;
    if (!storage || Q3File_SetStorage(file.Get(), storage.Get()) != Q3Status::Success ||
        Q3File_OpenRead(file.Get(), &mode) != Q3Status::Success) {
        return Q3Status::Failure;
    }

    bool isSound = true;
    while (isSound && !Q3File_IsEndOfFile(file.Get())) {
        const QuesaRef object(Q3File_ReadObject(file.Get()));
        // The first object that can't be read or added ends the loop. The local reference is
        // dropped on each pass.
        isSound = object && Q3Group_AddObject(group, object.Get()) != 0;
    }
    Q3File_Close(file.Get());
    return isSound ? Q3Status::Success : Q3Status::Failure;
}

}  // namespace

void AddShapeFromString(HostObject instance, HostString data) {
    QuesaRef group(Q3DisplayGroup_New());
    ReportQuesaError(group ? ReadInto(group.Get(), data) : Q3Status::Failure, kUtilSource, __LINE__);
    if (group) Object3DOf(instance).shapes.Append(std::move(group));
}
