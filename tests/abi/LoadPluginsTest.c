// Loads each 64-bit plug-in into a host that knows only the binary interface, checks every record it registers
// against the documented interface, and drives one MxScript instance through a run, a compile error and runtime errors.
// Usage: abi_tests QUILLET PRISMEL FLICKARD (paths of the three shared libraries).

#include <dlfcn.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "ExpectedRecords.h"
#include "OutsideHost.h"

// Adds up over the whole run and is not reset between plug-ins. It decides whether a script is run
// at all, and the exit code.
static int mismatches;

// Reports a failed expectation and carries on, so that one run can list many differences. The
// arguments are evaluated even when the expectation holds, so they must be valid in both cases.
static void Expect(bool holds, const char* format, ...) {
    if (holds) return;
    va_list arguments;
    va_start(arguments, format);
    fputs("mismatch: ", stderr);
    vfprintf(stderr, format, arguments);
    fputc('\n', stderr);
    va_end(arguments);
    ++mismatches;
}

// Two nil pointers are equal, and nil differs from any text, the empty one included. The pointer
// comparison comes first, so strcmp is not reached with nil.
static bool SameText(const char* a, const char* b) {
    return a == b || (a && b && strcmp(a, b) == 0);
}

// Passing nil to %s is undefined in C, so text taken from a record goes through here before it is
// printed.
static const char* Shown(const char* text) {
    return text ? text : "(nil)";
}

// --- Loading and the records -----------------------------------------------------------------------------------

static bool LoadPlugin(const char* path) {
    // CheckRegistrations compares the host's whole list with the table of one plug-in, so the list
    // has to start afresh before the next library registers.
    OutsideHostForgetPlugin();
    // RTLD_NOW makes an unresolved symbol fail here instead of at some later call. RTLD_LOCAL
    // keeps the libraries' symbols apart, which matters since all three export the same entry
    // name. The library is not closed again, so the code and tables that its records point to stay
    // mapped.
    void* library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        Expect(false, "cannot load %s: %s", path, dlerror());
        return false;
    }
    // The entry point takes one argument, a function that turns a name into a pointer; the plug-in
    // obtains its host functions through it.
    void (*entry)(void* (*)(const char*)) = (void (*)(void* (*)(const char*)))dlsym(library, "MOXIPluginMain");
    Expect(entry != NULL, "%s exports no MOXIPluginMain", path);
    if (!entry) return false;
    // The announced version is read right after this call, and the registrations once LoadPlugin
    // has returned, so the plug-in must do both before its entry point returns.
    entry(OutsideHostResolve);
    Expect(OutsideHostAnnouncedVersion() == RecordVersion, "%s announced interface version %d, expected %d", path,
           OutsideHostAnnouncedVersion(), RecordVersion);
    // A wrong version has been counted but still gives true, so that the records are compared as
    // well.
    return true;
}

// The all-ones value is tested first, because it is not nil and would otherwise pass for an
// accessor.
static Access AccessOf(PluginFunction function) {
    if ((uintptr_t)function == DIRECT_ACCESS) return Direct;
    return function ? Accessor : None;
}

// Indexed by Access, in the order None, Direct, Accessor.
static const char* const accessNames[] = {"none", "direct", "an accessor"};

static void CheckReserved(const char* where, const int32_t* words, int count) {
    for (int i = 0; i < count; ++i) Expect(words[i] == 0, "%s: reserved word %d is %d, expected 0", where, i, words[i]);
}

// The width of a field the host reads or writes itself: one byte for a Boolean, four for a number or colour, and a
// pointer for a handle (a string, a picture or an object).
static size_t FieldWidth(const char* type) {
    if (SameText(type, "Boolean")) return sizeof(uint8_t);
    if (SameText(type, "Integer") || SameText(type, "Color")) return sizeof(int32_t);
    // Whatever is not named above counts as a pointer, even a nil type.
    return sizeof(void*);
}

// Compares the rows pairwise. The caller has already found the counts equal, so the expected count
// also bounds the registered table. A nil table ends the loop at once, as CheckCount has reported
// it.
static void CheckProperties(const char* owner, const PropertyDefinition* actual, int32_t dataSize,
                            const ExpectedRecord* expected) {
    for (int i = 0; actual && i < expected->propertyCount; ++i) {
        const PropertyDefinition* property = &actual[i];
        const ExpectedProperty* want = &expected->properties[i];
        Expect(SameText(property->name, want->name), "%s: property %d is named %s, expected %s", owner, i,
               Shown(property->name), want->name);
        Expect(SameText(property->group, want->group), "%s.%s: group %s, expected %s", owner, want->name,
               Shown(property->group), Shown(want->group));
        Expect(SameText(property->type, want->type), "%s.%s: type %s, expected %s", owner, want->name,
               Shown(property->type), want->type);
        Expect(property->flags == want->flags, "%s.%s: flags %d, expected %d", owner, want->name, property->flags,
               want->flags);
        // Both sides are classified before the parameter is judged, since its meaning depends on
        // them.
        Access get = AccessOf(property->getter), set = AccessOf(property->setter);
        Expect(get == want->get, "%s.%s: read through %s, expected %s", owner, want->name, accessNames[get],
               accessNames[want->get]);
        Expect(set == want->set, "%s.%s: written through %s, expected %s", owner, want->name, accessNames[set],
               accessNames[want->set]);
        // One direct side is enough to make the parameter an offset.
        bool direct = get == Direct || set == Direct;
        // The whole field must lie inside the instance data, not just its first byte. In MxScript,
        // EncodingFont at 32 with a width of 8 ends at 40, exactly the data size. The test for a
        // negative offset comes first, because the sum is unsigned and would wrap.
        Expect(!direct || (property->param >= 0 && property->param + FieldWidth(property->type) <= (size_t)dataSize),
               "%s.%s: a direct field at %d does not fit into %d bytes of data", owner, want->name, property->param,
               dataSize);
        // With ANY_PARAM the plug-in's choice is accepted as it is.
        if (want->param != ANY_PARAM)
            Expect(property->param == want->param, "%s.%s: %s %d, expected %d", owner, want->name,
                   direct ? "direct offset" : "parameter", property->param, want->param);
        CheckReserved(want->name, property->reserved, sizeof property->reserved / sizeof property->reserved[0]);
    }
}

// Like CheckProperties, this relies on the caller having found the counts equal.
static void CheckMethods(const char* owner, const MethodDefinition* actual, const ExpectedRecord* expected) {
    for (int i = 0; actual && i < expected->methodCount; ++i) {
        const ExpectedMethod* want = &expected->methods[i];
        Expect(SameText(actual[i].declaration, want->declaration), "%s: method %d is \"%s\", expected \"%s\"", owner, i,
               Shown(actual[i].declaration), want->declaration);
        Expect(actual[i].function != NULL, "%s: method \"%s\" has no function", owner, want->declaration);
        // The message names what was found. A mismatch is the opposite of the expectation, so an
        // assignable method is reported as lacking the function.
        Expect((actual[i].assignment != NULL) == want->assignable, "%s: method \"%s\" %s an assignment function", owner,
               want->declaration, want->assignable ? "lacks" : "has");
    }
}

// Only the declaration is compared; the event number belongs to the host.
static void CheckEvents(const char* owner, const EventDefinition* actual, const ExpectedRecord* expected) {
    for (int i = 0; actual && i < expected->eventCount; ++i)
        Expect(SameText(actual[i].declaration, expected->events[i]), "%s: event %d is \"%s\", expected \"%s\"", owner,
               i, Shown(actual[i].declaration), expected->events[i]);
}

// Beside the count, the pointer must fit it: a table with rows must be present, and an empty one
// must be nil. Group3D, for example, has to give 0 properties and a nil pointer.
static void CheckCount(const char* owner, const char* what, const void* table, int32_t actual, int expected) {
    Expect(actual == expected, "%s: %d %s, expected %d", owner, actual, what, expected);
    Expect((table != NULL) == (expected > 0), "%s: %s table is %s", owner, what, table ? "present" : "nil");
}

// The expected size is cast to the signed type of the record. An unsigned comparison would turn a
// negative size into a huge one and let it pass the lower bound.
static void CheckDataSize(const char* owner, int32_t actual, const ExpectedRecord* expected) {
    if (expected->sizeIsLowerBound)
        Expect(actual >= (int32_t)expected->dataSize, "%s: data size %d, expected at least %zu", owner, actual,
               expected->dataSize);
    else
        Expect(actual == (int32_t)expected->dataSize, "%s: data size %d, expected %zu", owner, actual,
               expected->dataSize);
}

// The name has already been matched by CheckRegistrations, so the expected one can label the
// messages.
static void CheckClass(const ClassDefinition* record, const ExpectedRecord* expected) {
    const char* owner = expected->name;
    Expect(record->version == RecordVersion, "%s: version %d", owner, record->version);
    Expect(SameText(record->superclass, expected->superclass), "%s: superclass %s, expected %s", owner,
           Shown(record->superclass), Shown(expected->superclass));
    CheckDataSize(owner, record->dataSize, expected);
    Expect((record->constructor != NULL) == expected->constructor, "%s: constructor %s", owner,
           record->constructor ? "present" : "missing");
    Expect((record->destructor != NULL) == expected->destructor, "%s: destructor %s", owner,
           record->destructor ? "present" : "missing");
    CheckCount(owner, "properties", record->properties, record->propertyCount, expected->propertyCount);
    CheckCount(owner, "methods", record->methods, record->methodCount, expected->methodCount);
    CheckCount(owner, "events", record->events, record->eventCount, expected->eventCount);
    CheckReserved(owner, record->reserved, ReservedWords);
    // The rows are walked only when the counts agree. Otherwise the loop could run past the end of
    // the registered table, or one missing row would make those after it look wrong.
    if (record->propertyCount == expected->propertyCount)
        CheckProperties(owner, record->properties, record->dataSize, expected);
    if (record->methodCount == expected->methodCount) CheckMethods(owner, record->methods, expected);
    if (record->eventCount == expected->eventCount) CheckEvents(owner, record->events, expected);
}

// Differs from CheckClass in comparing flags, pictures, default size and behaviour slots instead
// of a superclass, constructor and destructor.
static void CheckControl(const ControlDefinition* record, const ExpectedRecord* expected) {
    const char* owner = expected->name;
    Expect(record->version == RecordVersion, "%s: version %d", owner, record->version);
    CheckDataSize(owner, record->dataSize, expected);
    Expect(record->flags == expected->flags, "%s: flags %d, expected %d", owner, record->flags, expected->flags);
    Expect(record->toolbarPicture == expected->toolbarPicture && record->secondPicture == expected->secondPicture,
           "%s: pictures %d and %d, expected %d and %d", owner, record->toolbarPicture, record->secondPicture,
           expected->toolbarPicture, expected->secondPicture);
    Expect(record->defaultWidth == expected->defaultWidth && record->defaultHeight == expected->defaultHeight,
           "%s: default size %d x %d, expected %d x %d", owner, record->defaultWidth, record->defaultHeight,
           expected->defaultWidth, expected->defaultHeight);
    CheckCount(owner, "properties", record->properties, record->propertyCount, expected->propertyCount);
    CheckCount(owner, "methods", record->methods, record->methodCount, expected->methodCount);
    CheckCount(owner, "events", record->events, record->eventCount, expected->eventCount);
    CheckReserved(owner, record->reserved, ReservedWords);
    Expect(record->behaviour != NULL, "%s: no behaviour table", owner);
    // Goes through all 25 slots, including those that BehaviourSlot does not name, so a function
    // in an unexpected slot is reported too.
    for (int slot = 0; record->behaviour && slot < BehaviourSlots; ++slot) {
        bool wanted = (expected->behaviourSlots & SLOT(slot)) != 0;
        Expect((record->behaviour->slots[slot] != NULL) == wanted, "%s: behaviour slot %d is %s, expected %s", owner,
               slot, record->behaviour->slots[slot] ? "set" : "nil", wanted ? "set" : "nil");
    }
    if (record->propertyCount == expected->propertyCount)
        CheckProperties(owner, record->properties, record->dataSize, expected);
    if (record->methodCount == expected->methodCount) CheckMethods(owner, record->methods, expected);
    if (record->eventCount == expected->eventCount) CheckEvents(owner, record->events, expected);
}

// Pairs the registrations with the table by position, then hands each matching pair to the check
// for its kind.
static void CheckRegistrations(const char* plugin, const ExpectedRecord* expected, int count) {
    Expect(OutsideHostRegistrationCount() == count, "%s registered %d records, expected %d", plugin,
           OutsideHostRegistrationCount(), count);
    // Bounded by both counts, so neither a missing nor an extra registration leads past the end of
    // a list. The difference in number has been reported above.
    for (int i = 0; i < count && i < OutsideHostRegistrationCount(); ++i) {
        const Registration* registration = OutsideHostRegistration(i);
        // isControl tells which of the two record pointers to follow.
        const char* name =
            registration->isControl ? registration->controlRecord->name : registration->classRecord->name;
        Expect(registration->isControl == expected[i].isControl && SameText(name, expected[i].name),
               "%s: registration %d is %s %s, expected %s %s", plugin, i, registration->isControl ? "control" : "class",
               Shown(name), expected[i].isControl ? "control" : "class", expected[i].name);
        // Comparing a record with the expectations for another one would only bury the real
        // difference under follow-up messages.
        if (registration->isControl != expected[i].isControl || !SameText(name, expected[i].name)) continue;
        // The host writes data offsets and event numbers at registration, so their earlier values
        // can't be read from the record now; this relies on what the host noted beforehand.
        Expect(registration->systemFieldsWereZero, "%s: system fields were not 0 before registration", name);
        if (registration->isControl)
            CheckControl(registration->controlRecord, &expected[i]);
        else
            CheckClass(registration->classRecord, &expected[i]);
    }
}

// --- One MxScript instance -------------------------------------------------------------------------------------

enum { TextCapacity = 256, StateFinished = 2, StateStopped = 3, SyntaxErrorNumber = 1 };

// The exact text that the compile error must deliver.
static const char compilerErrorMessage[] = "Error found while compiling";

// What the application's handlers saw.
static struct {
    // Set by RunScript before the script starts; NoteInstance compares the sender of an event with
    // it.
    HostObject instance;
    // Stays true once set, until RunScript clears the structure for the next run.
    bool foreignInstance;
    // The texts of all Print events of one run, joined without a separator.
    char printed[TextCapacity];
    int inputs;
    // The count covers every compile error of a run, while line, number and text are those of the
    // first.
    int compilerErrors, compilerErrorLine, compilerErrorNumber;
    char compilerErrorText[TextCapacity];
    // The count covers every runtime error of a run, while line and class are those of the last.
    int runtimeErrors, runtimeErrorLine;
    char exceptionClass[TextCapacity];
} seen;

static void CopyHostText(char* target, HostString string) {
    // A nil host string is treated as empty text.
    int length = string ? string->length : 0;
    // Leaves room for the terminator: a text of 300 bytes is cut to 255.
    if (length >= TextCapacity) length = TextCapacity - 1;
    // The empty literal gives memcpy a valid source for a nil string, even though no bytes are
    // copied then.
    memcpy(target, string ? string->buffer + 1 : "", (size_t)length);
    target[length] = '\0';
}

// Called first in each handler. It collects the finding instead of reporting it, so RunScript
// gives one message however many events went astray.
static void NoteInstance(HostObject instance) {
    seen.foreignInstance |= instance != seen.instance;
}

static void OnPrint(HostObject instance, HostString message) {
    NoteInstance(instance);
    size_t used = strlen(seen.printed);
    CopyHostText(seen.printed + used, message);
}

// The answer depends on the prompt, so a prompt that arrives damaged yields "?" and shows up later
// as a wrong printed text. The new string is not released here; its reference goes to the caller
// with the result.
static HostString OnInput(HostObject instance, HostString prompt) {
    NoteInstance(instance);
    ++seen.inputs;
    char text[TextCapacity];
    CopyHostText(text, prompt);
    return OutsideHostString(strcmp(text, "name?") == 0 ? "Ada" : "?");
}

static void OnCompilerError(HostObject instance, int32_t line, int32_t errorNumber, HostString message) {
    NoteInstance(instance);
    // The increment happens for every error, but only the first finds the count at 0 and has its
    // details kept.
    if (seen.compilerErrors++ == 0) {
        seen.compilerErrorLine = line;
        seen.compilerErrorNumber = errorNumber;
        CopyHostText(seen.compilerErrorText, message);
    }
}

// Later errors overwrite the details of earlier ones. That loses nothing in a good run, as
// CheckScriptRuns accepts exactly one error.
static void OnRuntimeError(HostObject instance, int32_t line, HostObject exception) {
    NoteInstance(instance);
    ++seen.runtimeErrors;
    seen.runtimeErrorLine = line;
    snprintf(seen.exceptionClass, sizeof seen.exceptionClass, "%s", Shown(OutsideHostClassOf(exception)));
}

// Gives NULL for an unknown name. The callers use the result unchecked, which holds because main
// drives an instance only after all records so far have matched their tables.
static const PropertyDefinition* FindProperty(const ClassDefinition* record, const char* name) {
    for (int32_t i = 0; i < record->propertyCount; ++i)
        if (SameText(record->properties[i].name, name)) return &record->properties[i];
    return NULL;
}

// Searches by the whole declaration, not the bare method name, since overloads share a name.
static const MethodDefinition* FindMethod(const ClassDefinition* record, const char* declaration) {
    for (int32_t i = 0; i < record->methodCount; ++i)
        if (SameText(record->methods[i].declaration, declaration)) return &record->methods[i];
    return NULL;
}

// The callers pass texts from mxScriptEvents, the same table the record was compared with.
static const EventDefinition* FindEvent(const ClassDefinition* record, const char* declaration) {
    for (int32_t i = 0; i < record->eventCount; ++i)
        if (SameText(record->events[i].declaration, declaration)) return &record->events[i];
    return NULL;
}

// Writes through the setter but reads back from the instance data, as the host would: Source has
// an accessor for writing and a direct offset for reading.
static void SetSource(const ClassDefinition* record, HostObject instance, const char* text) {
    const PropertyDefinition* source = FindProperty(record, "Source");
    HostString string = OutsideHostString(text);
    ((void (*)(HostObject, int32_t, HostString))source->setter)(instance, source->param, string);
    MxScriptData* data = OutsideHostData(instance, record);
    // Compares handles, not text, so the setter has to store the very string it was given; a copy
    // with equal content would be reported.
    Expect(*(HostString*)((char*)data + source->param) == string, "Source does not read back at its direct offset");
    OutsideHostReleaseString(string);  // the setter only borrowed it
}

// Runs one script from a clean slate and returns the State that it leaves behind. The handlers
// fill seen while Run() is working, so the results can be read as soon as this returns.
static int32_t RunScript(const ClassDefinition* record, HostObject instance, const char* text) {
    // Must come before the instance is noted and before the script runs; otherwise it would wipe
    // out the instance, or leave counts of the preceding run.
    memset(&seen, 0, sizeof seen);
    seen.instance = instance;
    SetSource(record, instance, text);
    const MethodDefinition* run = FindMethod(record, "Run()");
    ((void (*)(HostObject))run->function)(instance);
    Expect(!seen.foreignInstance, "an event arrived for another instance than the one that ran");
    const PropertyDefinition* state = FindProperty(record, "State");
    // State is a direct property, so it is read at its offset and not through a function.
    return *(int32_t*)((char*)OutsideHostData(instance, record) + state->param);
}

// The declaration must be one the class registered, since the search result is passed on without a
// check.
static void HandleEvent(const ClassDefinition* record, const char* declaration, PluginFunction handler) {
    OutsideHostHandle(FindEvent(record, declaration), handler);
}

// One script that compiles but fails while running, with the error it must raise.
typedef struct RuntimeErrorCase {
    const char* source;
    int32_t line;
    const char* exceptionClass;
} RuntimeErrorCase;

// Lines count from 0, and an error in a statement carries the line after it, where the compiler completed it.
static const RuntimeErrorCase runtimeErrorCases[] = {
    {"Dim n As Integer\nn = 1 \\ n\n", 2, "RuntimeException"},
    {"Dim a(2) As Integer\nPrint \"before\"\na(5) = 1\n", 3, "OutOfBoundsException"},
};

// Takes one instance through a good run, a compile error and the runtime errors. Using the same
// instance throughout also shows that a stopped script does not keep the next one from running.
static void CheckScriptRuns(const ClassDefinition* record) {
    HostObject instance = OutsideHostCreate(record);
    MxScriptData* data = OutsideHostData(instance, record);
    // No property leads to the engine, so its place is taken from MxScriptData: offset 24 with
    // 8-byte pointers.
    Expect(data->engine != NULL, "MxScript: the constructor left no engine at offset %zu",
           offsetof(MxScriptData, engine));
    // The handlers are attached once, before the first run, and serve all the scripts below.
    HandleEvent(record, mxScriptEvents[0], (PluginFunction)OnInput);
    HandleEvent(record, mxScriptEvents[1], (PluginFunction)OnPrint);
    HandleEvent(record, mxScriptEvents[2], (PluginFunction)OnCompilerError);
    HandleEvent(record, mxScriptEvents[3], (PluginFunction)OnRuntimeError);

    // The host writes a direct string field itself; the reference then belongs to the field.
    const PropertyDefinition* font = FindProperty(record, "EncodingFont");
    *(HostString*)((char*)data + font->param) = OutsideHostString("Geneva");

    // Takes a value both ways across the boundary: Input sends "name?" out and brings "Ada" back,
    // and Print then delivers the joined text "Hello, Ada".
    int32_t state = RunScript(record, instance, "Print \"Hello, \" + Input(\"name?\")\n");
    Expect(state == StateFinished, "State reads %d after a good run, expected %d", state, StateFinished);
    Expect(strcmp(seen.printed, "Hello, Ada") == 0, "Print delivered \"%s\", expected \"Hello, Ada\"", seen.printed);
    Expect(seen.inputs == 1, "Input was raised %d times, expected once", seen.inputs);

    // The statement of line 1 turns out incomplete only at its line end, so the error carries line 2.
    state = RunScript(record, instance, "Print \"a\"\nPrint (\n");
    Expect(state == StateStopped, "State reads %d after a compile error, expected %d", state, StateStopped);
    // More than one error is accepted, because a compiler may report follow-up errors; the checks
    // below concern the first.
    Expect(seen.compilerErrors >= 1, "a compile error raised no CompilerError");
    Expect(seen.compilerErrorLine == 2 && seen.compilerErrorNumber == SyntaxErrorNumber,
           "CompilerError gave line %d and number %d, expected line 2 and number %d", seen.compilerErrorLine,
           seen.compilerErrorNumber, SyntaxErrorNumber);
    Expect(strcmp(seen.compilerErrorText, compilerErrorMessage) == 0, "CompilerError gave \"%s\", expected \"%s\"",
           seen.compilerErrorText, compilerErrorMessage);
    Expect(seen.printed[0] == '\0', "a script that did not compile printed \"%s\"", seen.printed);

    // RunScript clears seen on each pass, so the count of one applies to each script by itself.
    for (size_t i = 0; i < sizeof runtimeErrorCases / sizeof runtimeErrorCases[0]; ++i) {
        const RuntimeErrorCase* error = &runtimeErrorCases[i];
        state = RunScript(record, instance, error->source);
        Expect(state == StateStopped, "State reads %d after a %s, expected %d", state, error->exceptionClass,
               StateStopped);
        Expect(seen.runtimeErrors == 1 && seen.runtimeErrorLine == error->line &&
                   strcmp(seen.exceptionClass, error->exceptionClass) == 0,
               "RuntimeError raised %d times, last with line %d and a %s, expected once with line %d and a %s",
               seen.runtimeErrors, seen.runtimeErrorLine, seen.exceptionClass, error->line, error->exceptionClass);
    }

    // The instance has to go first: it still holds the Source and EncodingFont strings, and the
    // balance is meant to show that destroying it gives them back.
    OutsideHostDestroy(instance, record);
    Expect(OutsideHostReferenceFaults() == 0, "MxScript left strings or objects unbalanced (listed above)");
}

// --- The three plug-ins ----------------------------------------------------------------------------------------

int main(int argumentCount, char** arguments) {
    // The program name and three paths. The exit code 2 sets wrong usage apart from the 1 that
    // stands for mismatches.
    if (argumentCount != 4) {
        fprintf(stderr, "usage: %s QUILLET PRISMEL FLICKARD\n", arguments[0]);
        return 2;
    }
    // A library that does not load has been counted by Expect already, so the remaining ones are
    // still examined and the exit code is 1 all the same.
    if (LoadPlugin(arguments[1])) {
        // COUNTED supplies the last two arguments, the table and its length.
        CheckRegistrations("Quillet", COUNTED(quilletRecords));
        // An instance is driven only through records that agree, since it is reached by their offsets.
        if (mismatches == 0) CheckScriptRuns(OutsideHostRegistration(0)->classRecord);
    }
    // For this plug-in and the next, only the registered records are compared; no instance is
    // created.
    if (LoadPlugin(arguments[2])) CheckRegistrations("Prismel", COUNTED(prismelRecords));
    if (LoadPlugin(arguments[3])) CheckRegistrations("Flickard", COUNTED(flickardRecords));
    // Asked once more because two further plug-ins have been loaded since the check in
    // CheckScriptRuns, which may also have been skipped.
    Expect(OutsideHostReferenceFaults() == 0, "strings or objects unbalanced at the end (listed above)");
    if (mismatches)
        fprintf(stderr, "%d mismatch(es)\n", mismatches);
    else
        printf("all three plug-ins load and agree with the binary interface\n");
    return mismatches ? 1 : 0;
}
