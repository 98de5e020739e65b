/*
 * Fills a service table with the basic calls that a plug-in makes back into its host:
 * registration, counted strings and objects, event handlers and exceptions. The entries are
 * lambdas without captures, because they must become plain function pointers, so they reach the
 * heap and the class list through Host::Current() at the time of the call. An unknown class name
 * or a dead object yields nil here instead of an Error.
 */
#include "devhost/Host.h"

namespace devhost {
namespace {

Heap& TheHeap() {
    return Host::Current().heap;
}

// FindClass gives nil for an unknown name, and that nil passes straight through to the plug-in.
HostObject NewObjectOrNil(const Class* objectClass) {
    return objectClass ? TheHeap().NewObject(*objectClass) : nullptr;
}

void OfferRegistration(ServiceTable& services) {
    services.Offer("RegisterPluginVersion", [](int32_t version) { Host::Current().pluginVersion = version; });
    // Read at each call, so a change to Host::version or Host::inRuntime also reaches plug-ins
    // that are already loaded.
    services.Offer("MOXIGetMXVersion", [] { return Host::Current().version; });
    services.Offer("MOXIinRuntime", [] { return Host::Current().inRuntime; });
    // The record must be writable: Register stores the data offset and the event identifiers in
    // it.
    services.Offer("PluginRegisterClass", [](ClassDefinition* record) { Host::Current().Register(*record); });
    services.Offer("PluginRegisterControl", [](ControlDefinition* record) { Host::Current().Register(*record); });
}

void OfferStrings(ServiceTable& services) {
    services.Offer("MOXIBuildString", [](const char* bytes, int32_t length) {
        return TheHeap().NewString({bytes, static_cast<size_t>(length)});
    });
    services.Offer("MOXILockString", [](HostString string) { TheHeap().Lock(string); });
    services.Offer("MOXIUnlockString", [](HostString string) { TheHeap().Unlock(string); });
    services.Offer("StringGetCString", [](HostString string) { return TheHeap().TerminatedText(string); });
}

void OfferObjects(ServiceTable& services) {
    services.Offer("PluginNewInstance",
                   [](const char* name) { return NewObjectOrNil(Host::Current().FindClass(name)); });
    // The pointer is what CreateInstance takes. It lasts as long as the host, which does not
    // remove classes.
    services.Offer("pluginObjectType", [](const char* name) { return Host::Current().FindClass(name); });
    services.Offer("CreateInstance", NewObjectOrNil);
    services.Offer("MOXILockObject", [](HostObject object) { TheHeap().Lock(object); });
    services.Offer("MOXIUnlockObject", [](HostObject object) { TheHeap().Unlock(object); });
}

void OfferControlFlow(ServiceTable& services) {
    services.Offer("GetEventInstance", [](HostObject object, int32_t identifier) -> HostFunction {
        const Instance* instance = TheHeap().Find(object);
        if (!instance) return nullptr;
        // The plug-in gets only the plain entry function, which looks up the application's handler
        // again from the instance. Nil means that no handler is set.
        const auto handler = instance->handlers.find(identifier);
        return handler == instance->handlers.end() ? nullptr : handler->second.entry;
    });
    // The exception is only lent: the plug-in still drops its own reference.
    services.Offer("RuntimeRaiseException", [](HostObject exception) {
        const Instance* instance = TheHeap().Find(exception);
        // Only the class name is noted, then control returns to the plug-in; nothing is unwound
        // here.
        if (instance) Host::Current().raisedExceptions.push_back(instance->objectClass->name);
    });
    // This host never has work pending.
    services.Offer("MOXIYieldToMX", [] {});
}

}  // namespace

void OfferCoreServices(ServiceTable& services) {
    OfferRegistration(services);
    OfferStrings(services);
    OfferObjects(services);
    OfferControlFlow(services);
}

}  // namespace devhost
