#pragma once

#include <deque>
#include <list>
#include <set>

#include "devhost/Heap.h"
#include "devhost/SharedLibrary.h"

namespace devhost {

class Object;

// Service names and their entry points.
class ServiceTable {
public:
    // `function` is a lambda without captures.
    template <typename Function>
    void Offer(const std::string& name, Function function) {
        entries[name] = reinterpret_cast<void*>(+function);
    }

    void* Find(const std::string& name) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, void*> entries;
};

// A small host for tests, examples and benchmarks. Services are plain functions, so there is one Host at a time, and
// it must outlive its Objects. Destroying it unloads the plug-ins: the next Host starts them afresh.
class Host {
public:
    Host();
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    static Host& Current();

    // Loads the named plug-in from the program's own folder and lets it register.
    void Load(const std::string& plugin);

    // The same for a plug-in that is linked into the program.
    void Enter(void (*pluginMain)(ServiceResolver));

    Object New(std::string_view className);

    // Nil when there is no such class.
    const Class* FindClass(std::string_view name) const;

    // The classes and controls that the plug-ins registered, in order.
    const std::vector<std::string>& RegisteredNames() const { return registeredNames; }

    void Register(ClassDefinition& definition);
    void Register(ControlDefinition& definition);

    // What the host shows the plug-ins.
    double version = 4.0;
    bool inRuntime = true;
    std::set<std::string> withheldServices;
    ServiceTable services;

    // What the plug-ins have told the host.
    int32_t pluginVersion = 0;
    std::vector<std::string> raisedExceptions;  // Class names.

    Heap heap;

private:
    const Class& AddClass(Class added, size_t dataSize);
    template <typename Definition>
    void AddRegistered(Class added, Definition& definition);

    std::list<SharedLibrary> libraries;
    std::deque<Class> classes;
    std::vector<std::string> registeredNames;
};

// Registration, strings, objects, events and exceptions.
void OfferCoreServices(ServiceTable& services);

}  // namespace devhost
