// The loops. Each tests at its top label, yields once after its body, and binds the Exits of that body.
#pragma once

#include "compiler/codegen/CompileContext.h"

enum class LoopDirection { Up, Down };

// The last value is evaluated again at every test and the step at every increment. The direction comes from the
// keyword alone, never from the sign of the step.
struct ForRange {
    Node first;
    LoopDirection direction;
    Node last;
    Node step;
};

Node CompileForLoop(CompileContext& context, const Node& counterName, const ForRange& range, const Node& body);
Node CompileForEachLoop(CompileContext& context, const Node& elementName, const Node& array, const Node& body);
Node CompileWhileStatement(CompileContext& context, const Node& condition, const Node& body);
Node CompileDoLoop(CompileContext& context, const Node& headCondition, const Node& body, const Node& tailCondition);
