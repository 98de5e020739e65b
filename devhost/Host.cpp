/*
 * Ties together the class list, the service table, the heap and the loaded plug-ins. Constructing
 * a Host makes it current, adds the built-in classes and offers the services. Load or Enter then
 * hands a plug-in the resolver, through which it looks up services and registers its classes, and
 * New creates instances of them by name. Since services find their host through one global
 * pointer, a Host must exist before any of them is called.
 */
#include "devhost/Host.h"

#include "devhost/Control.h"
#include "devhost/Error.h"
#include "devhost/Object.h"
#include "devhost/Picture.h"

namespace devhost {
namespace {

// Instance data starts behind a header, as in a real host, so that a plug-in which ignores the offset is found out.
constexpr size_t kObjectHeaderSize = 16;
constexpr size_t kDataAlignment = 8;

Host* currentHost = nullptr;

void* Resolve(const char* name) {
    const Host& host = Host::Current();
    // A withheld service looks just like one that does not exist, which lets a test try a
    // plug-in's fallback. The set is consulted at each lookup, so names must be withheld before
    // the plug-in asks for them.
    return host.withheldServices.contains(name) ? nullptr : host.services.Find(name);
}

}  // namespace

void* ServiceTable::Find(const std::string& name) const {
    const auto found = entries.find(name);
    return found == entries.end() ? nullptr : found->second;
}

std::vector<std::string> ServiceTable::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries) names.push_back(name);
    return names;
}

Host::Host() {
    // Thrown before the pointer is set, so the existing host stays current.
    if (currentHost) throw Error("there is a host already");
    currentHost = this;
    const Class& exception = AddClass({.name = "RuntimeException"}, 0);
    AddClass({.name = "OutOfBoundsException", .superclass = &exception}, 0);
    AddClass({.name = "stackOverflowException", .superclass = &exception}, 0);
    AddClass({.name = "Picture"}, 0);
    AddClass({.name = "Graphics"}, 0);
    OfferCoreServices(services);
    OfferPictureServices(services);
    OfferControlServices(services);
}

Host::~Host() {
    libraries.clear();
    heap.Abandon();
    // Cleared last, because host state that Abandon destroys may hold Objects, and their
    // destructors call Current().
    currentHost = nullptr;
}

Host& Host::Current() {
    return *currentHost;
}

void Host::Load(const std::string& plugin) {
    // The library joins the list before it is checked, so it stays loaded until the host dies even
    // if the Error is thrown.
    void* entry = libraries.emplace_back(plugin).FindSymbol("MOXIPluginMain");
    if (!entry) throw Error(plugin + " is not a plug-in: it does not export MOXIPluginMain");
    Enter(reinterpret_cast<void (*)(ServiceResolver)>(entry));
}

void Host::Enter(void (*pluginMain)(ServiceResolver)) {
    pluginMain(Resolve);
}

Object Host::New(std::string_view className) {
    const Class* found = FindClass(className);
    if (!found) throw Error("there is no class " + std::string(className));
    return Object::Adopt(heap.NewObject(*found));
}

const Class* Host::FindClass(std::string_view name) const {
    // Searched in order of registration, so the first of two classes with the same name wins.
    for (const Class& candidate : classes) {
        if (SameName(candidate.name, name)) return &candidate;
    }
    return nullptr;
}

const Class& Host::AddClass(Class added, size_t dataSize) {
    const size_t inherited = added.superclass ? added.superclass->objectSize : kObjectHeaderSize;
    // Rounds up to a multiple of 8. With 10 bytes of data, a class without a superclass has offset
    // 16 and size 26; the data of its subclass then starts at 32.
    added.dataOffset = (inherited + kDataAlignment - 1) / kDataAlignment * kDataAlignment;
    added.objectSize = added.dataOffset + dataSize;
    // A deque does not move its elements when it grows at the end, so superclass pointers and
    // instances may refer to them.
    return classes.emplace_back(std::move(added));
}

template <typename Definition>
void Host::AddRegistered(Class added, Definition& definition) {
    added.name = definition.name;
    added.properties = {definition.properties, static_cast<size_t>(definition.propertyCount)};
    added.methods = {definition.methods, static_cast<size_t>(definition.methodCount)};
    added.events = {definition.events, static_cast<size_t>(definition.eventCount)};

    int32_t identifier = 0;
    // An instance keeps all its handlers in one map, so identifiers must be unique along the chain
    // of superclasses. If those have two events in total, the first one added here gets 3.
    // Numbering starts at 1, as HandlerEntryFor expects.
    for (const Class* owner = added.superclass; owner; owner = owner->superclass) identifier += owner->events.size();
    for (int32_t i = 0; i < definition.eventCount; ++i) definition.events[i].identifier = ++identifier;

    // The plug-in reads this offset back to find its own data within an instance.
    definition.dataOffset = AddClass(std::move(added), definition.dataSize).dataOffset;
    registeredNames.push_back(definition.name);
}

void Host::Register(ClassDefinition& definition) {
    Class added;
    added.constructor = definition.constructor;
    added.destructor = definition.destructor;
    if (definition.superclass) {
        added.superclass = FindClass(definition.superclass);
        // The class is dropped and does not appear in RegisteredNames. This runs inside a call
        // from the plug-in, so it records a fault and does not throw.
        if (!added.superclass) return heap.ReportFault(std::string(definition.name) + " came before its superclass");
    }
    AddRegistered(std::move(added), definition);
}

void Host::Register(ControlDefinition& definition) {
    Class added;
    added.constructor = definition.behaviour->constructor;
    // The definition is kept by address, so it must outlive the class.
    added.control = &definition;
    AddRegistered(std::move(added), definition);
}

}  // namespace devhost
