#pragma once

#include <any>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "devhost/Class.h"

namespace devhost {

// What the host knows of an object. The plug-ins see only `memory`, whose address is the object's handle.
struct Instance {
    struct Handler {
        HostFunction entry;
        std::any function;
    };

    const Class* objectClass = nullptr;
    int references = 1;
    std::unique_ptr<std::byte[]> memory;
    std::map<int32_t, Handler> handlers;  // By event identifier.
    std::shared_ptr<void> hostState;      // What the host keeps for a picture, a Graphics object or a control.
};

// The host's strings and objects with their reference counts. Using a handle that is not alive is recorded as a fault
// rather than thrown, because it happens inside a call from a plug-in.
class Heap {
public:
    // Both come with one reference. Nil is a valid argument everywhere below.
    HostString NewString(std::string_view text);
    HostObject NewObject(const Class& objectClass, std::shared_ptr<void> hostState = nullptr);

    void Lock(HostString string);
    void Unlock(HostString string);
    void Lock(HostObject object);
    void Unlock(HostObject object);

    // Nil for nil, and for a handle that is not alive.
    Instance* Find(HostObject object);
    const char* TerminatedText(HostString string);

    // What the host keeps for an object of one of its own classes. Nil for nil; for another class it is also a fault.
    template <typename State>
    State* FindState(HostObject object, const std::string& className) {
        const Instance* instance = Find(object);
        if (!instance) return nullptr;
        if (instance->objectClass->name == className) return static_cast<State*>(instance->hostState.get());
        ReportFault("a " + instance->objectClass->name + " was used as a " + className);
        return nullptr;
    }

    void ReportFault(std::string fault) { faults.push_back(std::move(fault)); }

    // The faults so far, and one line for each string or object that is still alive.
    std::vector<std::string> FaultsAndLeaks() const;

    // Frees whatever is still alive, without calling a plug-in.
    void Abandon();

private:
    struct String {
        HostStringRecord record;
        std::vector<char> buffer;  // Exactly as long as the text needs, so that a sanitizer sees a read past it.
        std::string terminated;
        int references = 1;
    };

    String* Find(HostString string);

    std::unordered_map<HostString, std::unique_ptr<String>> strings;
    std::unordered_map<HostObject, Instance> objects;
    std::vector<std::string> faults;
};

}  // namespace devhost
