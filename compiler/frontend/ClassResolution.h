#pragma once

#include "compiler/model/Declarations.h"

// Links each class to its superclass, puts the inherited fields in front of its own, finds its overrides and numbers
// its method table. It reports nothing: it marks what the parser is to report when it gets there.
void ResolveClasses(DeclContainer& declarations);

// The method of `implementer` that serves as an interface's method, or nil.
const MethodDecl* FindMatchingMethod(const MethodDecl& interfaceMethod, const ClassDecl& implementer);
