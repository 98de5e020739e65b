// Everything written with a dot, and New.
#pragma once

#include "compiler/codegen/Calls.h"

// object.name(arguments): an event, method or field of the object's class, a method of an array, or else the call
// name(object, arguments).
Node CompileMemberAccess(CompileContext& context, const Node& object, const Node& name, const NodeList& arguments,
                         Usage usage);

// object.name(arguments) = value: a method that takes the value last, a field, or else the assignment
// name(object, arguments) = value.
Node CompileMemberAssignment(CompileContext& context, const Node& object, const Node& name, const NodeList& arguments,
                             const Node& value);

// When no constructor fits, none is called and the arguments are dropped.
Node CompileNew(CompileContext& context, const Node& classType, const NodeList& arguments);
