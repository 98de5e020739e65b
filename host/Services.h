// The stub through which any host service is reached, and the services that every plug-in uses.
#pragma once

#include "host/ClassRecords.h"

void SetServiceResolver(ServiceResolver resolver);
void* ResolveService(const char* name);

// Looks its service up by name until the host offers it. While the service is missing, a call does nothing and
// yields nil, zero or false.
template <typename Signature>
class HostService;

template <typename Result, typename... Arguments>
class HostService<Result(Arguments...)> {
public:
    constexpr explicit HostService(const char* serviceName) : name(serviceName) {}

    Result operator()(Arguments... arguments) {
        if (!entry) entry = reinterpret_cast<Result (*)(Arguments...)>(ResolveService(name));
        return entry ? entry(arguments...) : Result();
    }

private:
    const char* name;
    Result (*entry)(Arguments...) = nullptr;
};

// Declares the stub of the service of the same name. A library carries only the stubs that it calls.
#define HOST_SERVICE(name, ...) inline constinit HostService<__VA_ARGS__> name(#name)

HOST_SERVICE(MOXIGetMXVersion, double());
HOST_SERVICE(PluginRegisterClass, void(ClassDefinition*));

// What a service creates comes with one reference that the caller owns.
HOST_SERVICE(MOXIBuildString, HostString(const char* bytes, int32_t length));
HOST_SERVICE(MOXILockString, void(HostString));
HOST_SERVICE(MOXIUnlockString, void(HostString));
HOST_SERVICE(PluginNewInstance, HostObject(const char* className));
HOST_SERVICE(MOXILockObject, void(HostObject));
HOST_SERVICE(MOXIUnlockObject, void(HostObject));

HOST_SERVICE(GetEventInstance, HostFunction(HostObject instance, int32_t identifier));

// The application's handler of an event, or nil when it has none. `Signature` starts with the instance.
template <typename Signature>
Signature* FindHandler(HostObject instance, const EventDefinition& event) {
    return reinterpret_cast<Signature*>(GetEventInstance(instance, event.identifier));
}

// The Windows tick count in units of 16 ms.
uint32_t GetTicks();
