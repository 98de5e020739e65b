/*
 * Creates, counts and frees the strings and objects that plug-ins know only by handle. A handle is
 * the address of the string's record or of the object's memory, and it is also the key in the
 * table, so every use starts with a lookup that tells a live handle from a dead one. Creation
 * enters the object before its constructors run, and the last release removes it after its
 * destructors, so plug-in code can use the handle throughout.
 */
#include "devhost/Heap.h"

#include <algorithm>
#include <utility>

namespace devhost {
namespace {

void CallWithInstance(HostFunction function, HostObject object) {
    if (function) reinterpret_cast<void (*)(HostObject)>(function)(object);
}

// Superclasses come first, so a constructor finds the inherited data already set up. Unlock runs
// the destructors in the opposite order.
void Construct(const Class& objectClass, HostObject object) {
    if (objectClass.superclass) Construct(*objectClass.superclass, object);
    CallWithInstance(objectClass.constructor, object);
}

}  // namespace

HostString Heap::NewString(std::string_view text) {
    auto string = std::make_unique<String>();
    string->buffer.resize(text.size() + 1);
    std::ranges::copy(text, string->buffer.begin() + 1);
    // The text starts one byte into the buffer: "abc" takes four bytes, with the letters at 1 to 3
    // and a length of 3. No terminator follows it.
    string->record = {0, string->buffer.data(), 0, static_cast<int32_t>(text.size())};
    const HostString handle = &string->record;
    strings[handle] = std::move(string);
    return handle;
}

HostObject Heap::NewObject(const Class& objectClass, std::shared_ptr<void> hostState) {
    // The memory starts zeroed, so fields are nil, 0 or false until a constructor sets them.
    auto memory = std::make_unique<std::byte[]>(objectClass.objectSize);
    const auto handle = reinterpret_cast<HostObject>(memory.get());
    objects[handle] = {&objectClass, 1, std::move(memory), {}, std::move(hostState)};
    Construct(objectClass, handle);
    return handle;
}

void Heap::Lock(HostString string) {
    if (String* found = Find(string)) ++found->references;
}

void Heap::Unlock(HostString string) {
    String* found = Find(string);
    if (found && --found->references == 0) strings.erase(string);
}

void Heap::Lock(HostObject object) {
    Instance* instance = Find(object);
    if (!instance) return;
    // The count is 0 only while the destructors run. A new reference cannot revive the object, so
    // it is refused and recorded.
    if (instance->references == 0) return ReportFault("a " + instance->objectClass->name + " was locked as it died");
    ++instance->references;
}

void Heap::Unlock(HostObject object) {
    Instance* instance = Find(object);
    if (!instance) return;
    // Without this check, a release from within a destructor would take the count below zero and
    // start the destruction again.
    if (instance->references == 0) return ReportFault("a " + instance->objectClass->name + " was released too often");
    if (--instance->references > 0) return;

    for (const Class* owner = instance->objectClass; owner; owner = owner->superclass) {
        CallWithInstance(owner->destructor, object);
    }
    // Its handlers and host state may hold further objects, so it leaves the table before it is destroyed.
    objects.extract(object);
}

Instance* Heap::Find(HostObject object) {
    const auto found = objects.find(object);
    if (found != objects.end()) return &found->second;
    if (object) ReportFault("an object was used after its last release");
    return nullptr;
}

Heap::String* Heap::Find(HostString string) {
    const auto found = strings.find(string);
    if (found != strings.end()) return found->second.get();
    if (string) ReportFault("a string was used after its last release");
    return nullptr;
}

const char* Heap::TerminatedText(HostString string) {
    String* found = Find(string);
    // The plug-in still gets a readable string for nil or a dead handle.
    if (!found) return "";
    // The buffer has no terminator, so a copy is kept with the string. The pointer dies with the
    // string's last reference.
    found->terminated = HostStringText(string);
    return found->terminated.c_str();
}

// The objects leave the table before they are destroyed, because their host state may release further objects.
void Heap::Abandon() {
    std::exchange(objects, {});
    strings.clear();
}

std::vector<std::string> Heap::FaultsAndLeaks() const {
    constexpr size_t kQuotedLength = 40;
    std::vector<std::string> lines = faults;
    // The tables are unordered, so the order of the leak lines is not fixed.
    for (const auto& [handle, string] : strings) {
        lines.push_back("leaked the string \"" + std::string(HostStringText(handle).substr(0, kQuotedLength)) + "\"");
    }
    for (const auto& [handle, instance] : objects) lines.push_back("leaked a " + instance.objectClass->name);
    return lines;
}

}  // namespace devhost
