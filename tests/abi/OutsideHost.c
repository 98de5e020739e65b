/*
 * Plays the host for a plug-in under test, which finds the services here by name through
 * OutsideHostResolve and calls back into them. Strings and objects live in boxes on two linked
 * lists, and a handle is the address of its box, so locks and unlocks first search the list and
 * count a fault for an unknown handle. Registering writes the data offset and event identifiers
 * into the plug-in's own record, so it must come before OutsideHostData or OutsideHostHandle reads
 * them. Unlocking frees nothing: boxes stay listed until OutsideHostReferenceFaults frees them and
 * adds what is still referenced to the count.
 */
#include "OutsideHost.h"

#include <stdalign.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// A string box starts with the record, so that the handle the plug-in receives is the record's address.
typedef struct StringBox {
    HostStringRecord record;
    int32_t references;
    struct StringBox* next;
    char buffer[];  // length byte, text, terminator
} StringBox;

// An object box is what a handle points to; the plug-in's data lies at `data`, whose offset the host announces in
// the record at registration.
typedef struct ObjectBox {
    int32_t references;
    const char* className;
    struct ObjectBox* next;
    // The strictest standard alignment lets the plug-in's data begin with any ordinary type.
    alignas(max_align_t) unsigned char data[];
} ObjectBox;

// Event identifiers start above zero because EventsUnwritten takes zero to mean that nobody has
// written one yet.
enum { MaxRegistrations = 8, MaxHandlers = 8, FirstEventId = 0x100, NoVersion = -1 };

typedef struct EventHandler {
    int32_t eventId;
    PluginFunction handler;
} EventHandler;

static StringBox* strings;
static ObjectBox* objects;
static int faults;
static int announcedVersion = NoVersion;
static Registration registrations[MaxRegistrations];
static int registrationCount;
static int32_t nextEventId = FirstEventId;
static EventHandler handlers[MaxHandlers];
static int handlerCount;

static void Fault(const char* what, const void* handle) {
    fprintf(stderr, "reference fault: %s (%p)\n", what, handle);
    ++faults;
}

// Compares addresses and never reads through the argument, so even a stale or foreign pointer can
// be looked up.
static StringBox* FindString(HostString string) {
    for (StringBox* box = strings; box; box = box->next)
        if (&box->record == string) return box;
    return NULL;
}

static ObjectBox* FindObject(HostObject object) {
    for (ObjectBox* box = objects; box; box = box->next)
        if ((HostObject)box == object) return box;
    return NULL;
}

static HostString BuildString(const char* bytes, int32_t length) {
    if (length < 0) {
        Fault("string built with a negative length", bytes);
        return NULL;
    }
    // The two extra bytes are the length byte and the terminator, which calloc has already zeroed.
    // For "hello", 7 bytes are allocated: 5, the text, then 0.
    StringBox* box = calloc(1, sizeof(StringBox) + (size_t)length + 2);
    if (!box) return NULL;
    // One byte cannot hold more than 255, so a text of 300 bytes stores 255 here while the record
    // keeps the full 300.
    box->buffer[0] = (char)(length > UINT8_MAX ? UINT8_MAX : length);
    if (length > 0) memcpy(box->buffer + 1, bytes, (size_t)length);
    box->record.buffer = box->buffer;
    box->record.hostCapacity = length + 2;
    box->record.length = length;
    box->references = 1;
    box->next = strings;
    strings = box;
    return &box->record;
}

static void LockString(HostString string) {
    if (!string) return;
    StringBox* box = FindString(string);
    if (!box)
        Fault("lock of a string the host never made", string);
    else
        ++box->references;
}

// A box whose count reaches zero stays listed, so one unlock too many finds it at -1 and is
// reported instead of touching freed memory.
static void UnlockString(HostString string) {
    if (!string) return;
    StringBox* box = FindString(string);
    if (!box)
        Fault("unlock of a string the host never made", string);
    else if (--box->references < 0)
        Fault("string unlocked more often than locked", string);
}

// The name is kept as a pointer, not copied, so it must stay valid until the final report may
// print it. The data starts zeroed, and the one reference belongs to the caller.
static ObjectBox* NewObjectBox(const char* className, int32_t dataSize) {
    ObjectBox* box = calloc(1, sizeof(ObjectBox) + (size_t)dataSize);
    if (!box) return NULL;
    box->references = 1;
    box->className = className;
    box->next = objects;
    objects = box;
    return box;
}

static void LockObject(HostObject object) {
    if (!object) return;
    ObjectBox* box = FindObject(object);
    if (!box)
        Fault("lock of an object the host never made", object);
    else
        ++box->references;
}

static void UnlockObject(HostObject object) {
    if (!object) return;
    ObjectBox* box = FindObject(object);
    if (!box)
        Fault("unlock of an object the host never made", object);
    else if (--box->references < 0)
        Fault("object unlocked more often than locked", object);
}

// Only the host's own classes are made by name here; the plug-ins under test ask for nothing else.
static HostObject NewInstance(const char* className) {
    if (!className) return NULL;
    return NewObjectBox(className, 0);
}

// The entry is copied, but it still points at the plug-in's record. When the table is full, the
// refusal counts as a fault and the caller leaves that record unwritten.
static bool NoticeRegistration(Registration registration) {
    if (registrationCount == MaxRegistrations) {
        fprintf(stderr, "more registrations than this host keeps\n");
        ++faults;
        return false;
    }
    registrations[registrationCount++] = registration;
    return true;
}

static bool EventsUnwritten(const EventDefinition* events, int32_t count) {
    for (int32_t i = 0; events && i < count; ++i)
        if (events[i].eventId != 0) return false;
    return true;
}

// Numbering runs on across classes, controls and plug-ins: if the first record has three events
// they get 0x100 to 0x102, and the next record starts at 0x103.
static void NumberEvents(EventDefinition* events, int32_t count) {
    for (int32_t i = 0; events && i < count; ++i) events[i].eventId = nextEventId++;
}

static void RegisterClass(ClassDefinition* record) {
    Registration registration = {.classRecord = record};
    // This must be read before the offset and identifiers are written below, or it would see the
    // host's own values.
    registration.systemFieldsWereZero = record->dataOffset == 0 && EventsUnwritten(record->events, record->eventCount);
    if (!NoticeRegistration(registration)) return;
    record->dataOffset = (int32_t)offsetof(ObjectBox, data);
    NumberEvents(record->events, record->eventCount);
}

static void RegisterControl(ControlDefinition* record) {
    Registration registration = {.isControl = true, .controlRecord = record};
    registration.systemFieldsWereZero = record->dataOffset == 0 && EventsUnwritten(record->events, record->eventCount);
    if (!NoticeRegistration(registration)) return;
    record->dataOffset = (int32_t)offsetof(ObjectBox, data);
    NumberEvents(record->events, record->eventCount);
}

static void RegisterPluginVersion(int32_t version) {
    announcedVersion = version;
}

static double GetVersion(void) {
    return OUTSIDE_HOST_VERSION;
}

// An unknown instance is counted as a fault, but the search still goes on. Only the identifier
// selects the handler, so instances share it, and the first one added for an identifier wins.
static PluginFunction GetEventInstance(HostObject instance, int32_t eventId) {
    if (!FindObject(instance)) Fault("event asked for an instance the host never made", instance);
    for (int i = 0; i < handlerCount; ++i)
        if (handlers[i].eventId == eventId) return handlers[i].handler;
    return NULL;
}

// Does nothing, but needs an entry in the table so that the resolver does not answer null for it.
static void YieldToHost(void) {}

typedef struct Service {
    const char* name;
    void* entry;
} Service;

// The casts drop the signatures, so the plug-in must call each entry with exactly the parameters
// and result declared above.
static const Service services[] = {
    {"RegisterPluginVersion", (void*)RegisterPluginVersion},
    {"PluginRegisterClass", (void*)RegisterClass},
    {"PluginRegisterControl", (void*)RegisterControl},
    {"MOXIGetMXVersion", (void*)GetVersion},
    {"MOXIBuildString", (void*)BuildString},
    {"MOXILockString", (void*)LockString},
    {"MOXIUnlockString", (void*)UnlockString},
    {"MOXILockObject", (void*)LockObject},
    {"MOXIUnlockObject", (void*)UnlockObject},
    {"GetEventInstance", (void*)GetEventInstance},
    {"PluginNewInstance", (void*)NewInstance},
    {"MOXIYieldToMX", (void*)YieldToHost},
};

void* OutsideHostResolve(const char* serviceName) {
    for (size_t i = 0; i < sizeof services / sizeof services[0]; ++i)
        if (strcmp(services[i].name, serviceName) == 0) return services[i].entry;
    return NULL;
}

// Strings, objects, the fault count and the next event identifier carry over to the next plug-in.
void OutsideHostForgetPlugin(void) {
    announcedVersion = NoVersion;
    registrationCount = 0;
    OutsideHostForgetHandlers();
}

int OutsideHostAnnouncedVersion(void) {
    return announcedVersion;
}

int OutsideHostRegistrationCount(void) {
    return registrationCount;
}

// The index is not checked: it must be from 0 to one less than the registration count.
const Registration* OutsideHostRegistration(int index) {
    return &registrations[index];
}

HostObject OutsideHostCreate(const ClassDefinition* record) {
    ObjectBox* box = NewObjectBox(record->name, record->dataSize);
    // The box is already listed with its reference, so the constructor can lock its own handle or
    // ask for events without a fault.
    if (box && record->constructor) ((void (*)(HostObject))record->constructor)(box);
    return box;
}

void OutsideHostDestroy(HostObject instance, const ClassDefinition* record) {
    // The destructor runs while the host still holds its reference, so the count drops only
    // afterwards.
    if (record->destructor) ((void (*)(HostObject))record->destructor)(instance);
    UnlockObject(instance);
}

void* OutsideHostData(HostObject instance, const ClassDefinition* record) {
    return (unsigned char*)instance + record->dataOffset;
}

const char* OutsideHostClassOf(HostObject object) {
    ObjectBox* box = FindObject(object);
    return box ? box->className : NULL;
}

HostString OutsideHostString(const char* text) {
    return BuildString(text, (int32_t)strlen(text));
}

void OutsideHostReleaseString(HostString string) {
    UnlockString(string);
}

// Copies the identifier now, so the event's record must have been registered first.
void OutsideHostHandle(const EventDefinition* event, PluginFunction handler) {
    if (handlerCount < MaxHandlers) handlers[handlerCount++] = (EventHandler){event->eventId, handler};
}

void OutsideHostForgetHandlers(void) {
    handlerCount = 0;
}

// Every handle is dead after this call. The count is not reset, and a box below zero adds nothing
// here because its unlock was already counted.
int OutsideHostReferenceFaults(void) {
    while (strings) {
        StringBox* box = strings;
        if (box->references > 0)
            fprintf(stderr, "reference fault: string \"%.*s\" keeps %d reference(s)\n", (int)box->record.length,
                    box->buffer + 1, (int)box->references);
        faults += box->references > 0;
        strings = box->next;
        free(box);
    }
    while (objects) {
        ObjectBox* box = objects;
        if (box->references > 0)
            fprintf(stderr, "reference fault: %s object keeps %d reference(s)\n", box->className, (int)box->references);
        faults += box->references > 0;
        objects = box->next;
        free(box);
    }
    return faults;
}
