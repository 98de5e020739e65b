// The names that the compiler makes for itself. None of them can be written in a script.
#pragma once

#include <functional>

#include "compiler/model/Declarations.h"
#include "compiler/model/TypeDescriptor.h"

// Overloads are told apart by their labels: the name, "%", and a code for each parameter. This appends one code.
void MangleParameter(ScriptString& name, const TypeDescriptor& type);

ScriptString DottedName(const ScriptString& owner, const ScriptString& member);
ScriptString ColonName(const ScriptString& className, const ScriptString& interfaceName);
ScriptString DestructorName(const ScriptString& className);

// Marks the name of an event's handler, so that a call by the plain name does not find it.
ScriptString HashMarkedName(const ScriptString& name);

// A routine's label, under which it is declared and called: its name, after its class's name when it has an owner,
// with the code of each parameter. The pre-pass builds it from the declared parameters and the routine's code from its
// variables, so the two must agree.
template <typename Parameters, typename TypeOfParameter>
ScriptString RoutineLabel(const ClassDecl* owner, const ScriptString& name, const Parameters& parameters,
                          TypeOfParameter typeOf) {
    ScriptString label = owner ? DottedName(owner->name, name) : name;
    for (const auto& parameter : parameters) MangleParameter(label, std::invoke(typeOf, parameter));
    return label;
}

// The routines that every class gets, and the hidden field in which an interface's view lies.
ScriptString LookupRoutineName(const ScriptString& className);
ScriptString InitRoutineName(const ScriptString& className);
ScriptString ExitRoutineName(const ScriptString& className);
ScriptString ViewFieldName(const ScriptString& interfaceName);
