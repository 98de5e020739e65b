#ifndef OUTSIDE_HOST_H
#define OUTSIDE_HOST_H

// A minimal host, written only from the binary interface: it answers the resolver, keeps what the plug-in
// registers, makes instances and counts every reference to the strings and objects it hands out.

#include <stdbool.h>

#include "BinaryRecords.h"

// What the host answers for "MOXIGetMXVersion": new enough for every plug-in.
#define OUTSIDE_HOST_VERSION 4.0

typedef struct Registration {
    bool isControl;
    ClassDefinition* classRecord;      // when not a control
    ControlDefinition* controlRecord;  // when a control
    bool systemFieldsWereZero;         // as the plug-in handed the record over
} Registration;

void* OutsideHostResolve(const char* serviceName);

// Forgets the registrations and the announced version, before the next plug-in is loaded.
void OutsideHostForgetPlugin(void);
int OutsideHostAnnouncedVersion(void);
int OutsideHostRegistrationCount(void);
const Registration* OutsideHostRegistration(int index);

// An instance of a registered class: zeroed data at the record's offset, then its constructor. Destroying it runs
// the destructor and drops the host's reference.
HostObject OutsideHostCreate(const ClassDefinition* record);
void OutsideHostDestroy(HostObject instance, const ClassDefinition* record);
void* OutsideHostData(HostObject instance, const ClassDefinition* record);
const char* OutsideHostClassOf(HostObject object);

// A string holding one reference, owned by the caller.
HostString OutsideHostString(const char* text);
void OutsideHostReleaseString(HostString string);

// The application's handler of an event, found by the identifier the host wrote into its record; nil for none.
void OutsideHostHandle(const EventDefinition* event, PluginFunction handler);
void OutsideHostForgetHandlers(void);

// Frees every string and object, and reports each one whose references were not all dropped, or that was
// released more often than locked. Returns the number of faults found since the start.
int OutsideHostReferenceFaults(void);

#endif
