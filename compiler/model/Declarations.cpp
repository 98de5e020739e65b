#include "compiler/model/Declarations.h"

namespace {

const MethodList kNoMethods;

}  // namespace

void ClassDecl::AddProperty(const SmartRef<PropertyDecl>& property) {
    properties.Append(property);
    propertiesByName.Add(property->name, property.Get());
}

void ClassDecl::AddEvent(const SmartRef<MethodDecl>& event) {
    events.Append(event);
    eventsByName.Add(event->fullName, event.Get());
}

template <typename Value>
const Value* ClassDecl::FindInherited(NameTable<Value> ClassDecl::*table, const ScriptString& memberName) const {
    for (const ClassDecl* owner = this; owner; owner = owner->superclass) {
        if (const Value* found = (owner->*table).Get(memberName.View())) return found;
    }
    return nullptr;
}

const PropertyDecl* ClassDecl::FindProperty(const ScriptString& memberName) const {
    const auto* found = FindInherited(&ClassDecl::propertiesByName, memberName);
    return found ? *found : nullptr;
}

const MethodDecl* ClassDecl::FindEvent(const ScriptString& memberName) const {
    const auto* found = FindInherited(&ClassDecl::eventsByName, memberName);
    return found ? *found : nullptr;
}

const MethodList& ClassDecl::FindMethods(const ScriptString& memberName) const {
    const MethodList* found = FindInherited(&ClassDecl::methodsByName, memberName);
    return found ? *found : kNoMethods;
}

bool ClassDecl::DescendsFrom(const ScriptString& className) const {
    for (const ClassDecl* ancestor = this; ancestor; ancestor = ancestor->superclass) {
        if (SameName(ancestor->name, className)) return true;
    }
    return false;
}

bool ClassDecl::Implements(const ScriptString& interfaceName) const {
    return std::ranges::any_of(interfaceNames, [&](const ScriptString& own) { return SameName(own, interfaceName); });
}

void DeclContainer::AddGlobalMethod(const SmartRef<MethodDecl>& method) {
    globalMethods.Append(method);
    globalMethodsByName.Add(method->fullName).Append(method.Get());
}

void DeclContainer::AddClass(const SmartRef<ClassDecl>& declaration) {
    classes.Append(declaration);
    classesByName.Add(declaration->name, declaration.Get());
}

const MethodList& DeclContainer::FindGlobalMethods(const ScriptString& name) const {
    const MethodList* found = globalMethodsByName.Get(name.View());
    return found ? *found : kNoMethods;
}

ClassDecl* DeclContainer::FindClass(const ScriptString& name) const {
    const auto* found = classesByName.Get(name.View());
    return found ? *found : nullptr;
}
