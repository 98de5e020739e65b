// What a script declares, collected before any code is generated, and the built-ins beside it.
#pragma once

#include "compiler/model/NameTable.h"
#include "compiler/model/TypeDescriptor.h"
#include "engine/core/SmartRef.h"
#include "host/mxcSimpleVector.h"

struct Decl {
    ScriptString name;
};

struct TypedDecl : Decl {
    TypeDescriptor type;
};

struct ParamDecl : TypedDecl {};

enum class Access : uint8_t { Public, Private };

struct MemberDecl : TypedDecl {
    Access access = Access::Public;
};

struct PropertyDecl : MemberDecl {
    int32_t offset = 0;  // From the end of the object header.
};

enum class CallKind : uint8_t {
    Global,     // By its label.
    Method,     // `slot` is its index in the method table.
    Event,      // `slot` is the offset of its EventRecord among the fields.
    Intrinsic,  // `slot` is its IntrinsicId.
};

// `name` is the mangled name, which labels the routine's code, and `type` is the result.
struct MethodDecl : MemberDecl {
    ScriptString fullName;                     // What calls name it by.
    mxcSimpleVector<ParamDecl, 4> parameters;  // With "self" and "me", where it has them.
    CallKind callKind = CallKind::Global;
    int32_t slot = 0;

    // It stands in for an inherited routine or an event, but takes or gives another kind of value.
    bool contradictsItsRole = false;
};

using MethodList = mxcSimpleVector<const MethodDecl*, 4>;

struct HandlerPair {
    ScriptString eventName;
    MethodDecl* handler = nullptr;
};

// A class or interface. Its lists hold its own members; the lookups go on into the superclasses.
struct ClassDecl : Decl {
    void AddProperty(const SmartRef<PropertyDecl>& property);
    void AddEvent(const SmartRef<MethodDecl>& event);

    // These give nil, or an empty list, for an unknown name. A class's own member hides an inherited one.
    const PropertyDecl* FindProperty(const ScriptString& memberName) const;
    const MethodDecl* FindEvent(const ScriptString& memberName) const;
    const MethodList& FindMethods(const ScriptString& memberName) const;

    // Whether this is the named class or descends from it.
    bool DescendsFrom(const ScriptString& className) const;
    bool Implements(const ScriptString& interfaceName) const;

    ScriptString superclassName;
    bool isInterface = false;
    mxcSimpleVector<SmartRef<PropertyDecl>> properties;
    mxcSimpleVector<SmartRef<MethodDecl>> methods;
    mxcSimpleVector<SmartRef<MethodDecl>> events;
    mxcSimpleVector<HandlerPair> handlerPairs;

    // Class resolution completes the rest.
    const ClassDecl* superclass = nullptr;
    bool inheritsItself = false;
    int32_t instanceSize = 0;  // Without the object header.
    int32_t virtualCount = 0;
    mxcSimpleVector<ScriptString> interfaceNames;  // The inherited ones first; each once.
    NameTable<MethodList> methodsByName;           // With the inherited overloads that the class does not override.

private:
    template <typename Value>
    const Value* FindInherited(NameTable<Value> ClassDecl::*table, const ScriptString& memberName) const;

    NameTable<const PropertyDecl*> propertiesByName;
    NameTable<const MethodDecl*> eventsByName;
};

class DeclContainer {
public:
    void AddGlobalMethod(const SmartRef<MethodDecl>& method);
    void AddClass(const SmartRef<ClassDecl>& declaration);

    const MethodList& FindGlobalMethods(const ScriptString& name) const;

    // The first class or interface of the name, or nil.
    ClassDecl* FindClass(const ScriptString& name) const;

    // Variant, then the script's classes and interfaces in source order.
    const mxcSimpleVector<SmartRef<ClassDecl>>& Classes() const { return classes; }

    // Some routine stands in for another and names a different class in a parameter or its result. That is allowed,
    // but the class of an object expression can then no longer be trusted.
    bool hasLooseOverrides = false;

private:
    mxcSimpleVector<SmartRef<MethodDecl>> globalMethods;
    mxcSimpleVector<SmartRef<ClassDecl>> classes;
    NameTable<MethodList> globalMethodsByName;
    NameTable<ClassDecl*> classesByName;
};
