// The interface of the 3D library. It is for one thread.
//
// A call that makes or hands out an object gives the caller one reference; whatever an object is added to or set on
// keeps a reference of its own. A call that fails returns nil or Failure and leaves its reason for Q3Error_Get.
#pragma once

#include "platform/quesa/Records.h"

#define Q3_API extern "C" __attribute__((visibility("default")))

// Only lights can be made while the library is stopped. Stopping it destroys nothing: references stay good.
Q3_API Q3Status Q3Initialize();
Q3_API Q3Status Q3Exit();
Q3_API Q3Boolean Q3IsInitialized();

// The latest error and, if wanted, the first since the last call. Both are then forgotten.
Q3_API Q3Error Q3Error_Get(Q3Error* firstError);

Q3_API TQ3Object Q3Shared_GetReference(TQ3Object object);
Q3_API Q3Status Q3Object_Dispose(TQ3Object object);

// Maths. Each returns its result argument, which may also be one of the operands.
Q3_API Q3Vector* Q3Vector3D_Normalize(const Q3Vector* vector, Q3Vector* result);
Q3_API Q3Vector* Q3Vector3D_TransformQuaternion(const Q3Vector* vector, const Q3Quaternion* rotation, Q3Vector* result);
Q3_API Q3Point* Q3Point3D_TransformQuaternion(const Q3Point* point, const Q3Quaternion* rotation, Q3Point* result);
Q3_API Q3Vector* Q3Point3D_Subtract(const Q3Point* a, const Q3Point* b, Q3Vector* result);
Q3_API Q3Point* Q3Point3D_Vector3D_Add(const Q3Point* point, const Q3Vector* vector, Q3Point* result);
Q3_API Q3Quaternion* Q3Quaternion_Normalize(const Q3Quaternion* quaternion, Q3Quaternion* result);
Q3_API Q3Quaternion* Q3Quaternion_Invert(const Q3Quaternion* quaternion, Q3Quaternion* result);
Q3_API Q3Quaternion* Q3Quaternion_Multiply(const Q3Quaternion* first, const Q3Quaternion* then, Q3Quaternion* result);
Q3_API Q3Quaternion* Q3Quaternion_SetRotateAboutAxis(Q3Quaternion* result, const Q3Vector* unitAxis, float radians);
// `a` or its negative, whichever lies nearer to `b`.
Q3_API Q3Quaternion* Q3Quaternion_MatchReflection(const Q3Quaternion* a, const Q3Quaternion* b, Q3Quaternion* result);
// Turns at an even pace from `a` at position 0 to `b` at 1.
Q3_API Q3Quaternion* Q3Quaternion_InterpolateLinear(const Q3Quaternion* a, const Q3Quaternion* b, float position,
                                                    Q3Quaternion* result);
Q3_API Q3BoundingBox* Q3BoundingBox_SetFromPoints3D(Q3BoundingBox* result, const Q3Point* points, uint32_t count,
                                                    uint32_t stride);

// Groups. A display group takes shapes that do not contain it, a light group takes lights. Position 0 is none.
using Q3GroupPosition = uintptr_t;
Q3_API TQ3Object Q3DisplayGroup_New();
Q3_API TQ3Object Q3LightGroup_New();
Q3_API Q3GroupPosition Q3Group_AddObject(TQ3Object group, TQ3Object object);
Q3_API Q3Status Q3Group_GetFirstPosition(TQ3Object group, Q3GroupPosition* position);
Q3_API Q3Status Q3Group_GetNextPosition(TQ3Object group, Q3GroupPosition* position);
Q3_API Q3Status Q3Group_GetPositionObject(TQ3Object group, Q3GroupPosition position, TQ3Object* object);

// Shapes
Q3_API TQ3Object Q3TriMesh_New(const Q3TriMeshData* data);
Q3_API TQ3Object Q3PixmapTexture_New(const Q3StoragePixmap* pixmap);
Q3_API TQ3Object Q3MipmapTexture_New(const Q3Mipmap* mipmap);
Q3_API TQ3Object Q3TextureShader_New(TQ3Object texture);
Q3_API TQ3Object Q3PhongIllumination_New();

// Storage. The first call copies the bytes; the second borrows them for as long as the storage lives.
Q3_API TQ3Object Q3MemoryStorage_New(const void* bytes, uint32_t size);
Q3_API TQ3Object Q3MemoryStorage_NewBuffer(const void* bytes, uint32_t validSize, uint32_t bufferSize);

// 3DMF text. In place of the first object that cannot be read comes nil, and then the end of the file; the line and
// the reason go to the debugger output.
Q3_API TQ3Object Q3File_New();
Q3_API Q3Status Q3File_SetStorage(TQ3Object file, TQ3Object storage);
Q3_API Q3Status Q3File_OpenRead(TQ3Object file, uint32_t* mode);
Q3_API Q3Boolean Q3File_IsEndOfFile(TQ3Object file);
Q3_API TQ3Object Q3File_ReadObject(TQ3Object file);
Q3_API Q3Status Q3File_Close(TQ3Object file);

// What a view is made of
Q3_API TQ3Object Q3Win32DCDrawContext_New(const Q3Win32DCDrawContextData* data);
Q3_API Q3Status Q3DrawContext_SetClearImageColor(TQ3Object drawContext, const Q3ColorARGB* color);
Q3_API TQ3Object Q3Renderer_NewFromType(Q3RendererType type);
Q3_API TQ3Object Q3ViewAngleAspectCamera_New(const Q3ViewAngleAspectCameraData* data);
Q3_API Q3Status Q3ViewAngleAspectCamera_SetFOV(TQ3Object camera, float radians);
Q3_API Q3Status Q3ViewAngleAspectCamera_SetAspectRatio(TQ3Object camera, float aspectRatio);
Q3_API Q3Status Q3Camera_SetPlacement(TQ3Object camera, const Q3CameraPlacement* placement);
Q3_API Q3Status Q3Camera_SetRange(TQ3Object camera, const Q3CameraRange* range);
Q3_API TQ3Object Q3AmbientLight_New(const Q3LightData* data);
Q3_API TQ3Object Q3DirectionalLight_New(const Q3DirectionalLightData* data);
Q3_API Q3Status Q3Light_GetBrightness(TQ3Object light, float* brightness);
Q3_API Q3Status Q3Light_SetBrightness(TQ3Object light, float brightness);

Q3_API TQ3Object Q3View_New();
Q3_API Q3Status Q3View_SetDrawContext(TQ3Object view, TQ3Object drawContext);
Q3_API Q3Status Q3View_GetDrawContext(TQ3Object view, TQ3Object* drawContext);
Q3_API Q3Status Q3View_SetCamera(TQ3Object view, TQ3Object camera);
Q3_API Q3Status Q3View_SetRenderer(TQ3Object view, TQ3Object renderer);
Q3_API Q3Status Q3View_SetLightGroup(TQ3Object view, TQ3Object lightGroup);

// A pass is a start, submits and an end. It begins unlit, filled, without fog and with back faces removed.
Q3_API Q3Status Q3View_StartRendering(TQ3Object view);
Q3_API Q3PassStatus Q3View_EndRendering(TQ3Object view);
Q3_API Q3Status Q3View_StartPicking(TQ3Object view, TQ3Object pick);
Q3_API Q3PassStatus Q3View_EndPicking(TQ3Object view);

Q3_API Q3Status Q3Push_Submit(TQ3Object view);
Q3_API Q3Status Q3Pop_Submit(TQ3Object view);
Q3_API Q3Status Q3Object_Submit(TQ3Object shape, TQ3Object view);
Q3_API Q3Status Q3Shader_Submit(TQ3Object shader, TQ3Object view);
Q3_API Q3Status Q3TranslateTransform_Submit(const Q3Vector* offset, TQ3Object view);
Q3_API Q3Status Q3QuaternionTransform_Submit(const Q3Quaternion* rotation, TQ3Object view);
Q3_API Q3Status Q3ScaleTransform_Submit(const Q3Vector* factors, TQ3Object view);
Q3_API Q3Status Q3InterpolationStyle_Submit(Q3InterpolationStyle style, TQ3Object view);
Q3_API Q3Status Q3BackfacingStyle_Submit(Q3BackfacingStyle style, TQ3Object view);
Q3_API Q3Status Q3FillStyle_Submit(Q3FillStyle style, TQ3Object view);
Q3_API Q3Status Q3FogStyle_Submit(const Q3FogStyleData* fog, TQ3Object view);
Q3_API Q3Status Q3PickIDStyle_Submit(uint32_t pickId, TQ3Object view);

// A pick has one hit for each geometry that would be drawn at its pixel.
Q3_API TQ3Object Q3WindowPointPick_New(const Q3WindowPointPickData* data);
Q3_API Q3Status Q3Pick_GetNumHits(TQ3Object pick, uint32_t* count);
Q3_API Q3Status Q3Pick_GetPickDetailValidMask(TQ3Object pick, uint32_t hit, uint32_t* mask);
Q3_API Q3Status Q3Pick_GetPickDetailData(TQ3Object pick, uint32_t hit, uint32_t detail, void* data);
Q3_API Q3Status Q3Pick_EmptyHitList(TQ3Object pick);
