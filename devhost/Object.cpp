/*
 * Keeps the reference count behind Object and checks members before the templates in ObjectCalls.h
 * use them. Errors go to the application as exceptions.
 */
#include "devhost/Object.h"

namespace devhost {

Object& Object::operator=(Object other) noexcept {
    // The old handle leaves with the parameter, whose destructor releases it.
    std::swap(handle, other.handle);
    return *this;
}

Object::~Object() {
    if (handle) Host::Current().heap.Unlock(handle);
}

// Takes over a reference that the caller already owns, without counting; Share adds one first.
Object Object::Adopt(HostObject owned) {
    Object object;
    object.handle = owned;
    return object;
}

Object Object::Share(HostObject lent) {
    if (lent) Host::Current().heap.Lock(lent);
    return Adopt(lent);
}

Instance& Object::GetInstance() const {
    Instance* instance = Host::Current().heap.Find(handle);
    if (!instance) throw Error("the object is nil");
    return *instance;
}

Class::Property Object::FindProperty(std::string_view name, ValueKind kind) const {
    const Class::Property property = GetClass().FindProperty(name);
    // Get and Set copy raw memory or cast a function pointer by this kind, so a mismatch must stop
    // here.
    if (KindOfType(property.definition.type) != kind) {
        throw Error(std::string(name) + " is of type " + property.definition.type);
    }
    return property;
}

const MethodDefinition& Object::FindMethod(std::string_view name, const Signature& signature) const {
    const MethodDefinition& method = GetClass().FindMethod(name, signature.parameters);
    // The lookup went by name and parameters; this comparison also covers the result.
    if (ParseSignature(method.declaration) != signature) {
        throw Error(std::string("the result does not fit ") + method.declaration);
    }
    return method;
}

}  // namespace devhost
