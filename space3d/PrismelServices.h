// The host's services that only Prismel uses, and the two things that it does with them everywhere.
#pragma once

#include "host/ControlServices.h"
#include "host/HostReference.h"

HOST_SERVICE(StringGetCString, const char*(HostString));
HOST_SERVICE(MOXIInvalidateControl, void(HostObject control));
HOST_SERVICE(MOXIGetControlHandle, void*(HostObject control));
HOST_SERVICE(RuntimeRaiseException, void(HostObject exception));
HOST_SERVICE(pluginObjectType, HostClass(const char* className));
HOST_SERVICE(CreateInstance, HostObject(HostClass));

inline HostObjectRef NewInstance(const char* className) {
    return HostObjectRef::Adopt(PluginNewInstance(className));
}

inline void RaiseException(const char* className) {
    if (const HostObjectRef exception = NewInstance(className)) RuntimeRaiseException(exception.Get());
}

// For a method that needs these objects: when one is nil, raises an exception in the program and returns false.
template <typename... Objects>
bool AllPresent(const Objects&... objects) {
    if ((objects && ...)) return true;
    RaiseException("RuntimeException");
    return false;
}
