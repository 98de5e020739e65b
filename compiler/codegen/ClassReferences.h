// Classes and interfaces as values at run time: their handles, and the check that an object is of one.
#pragma once

#include "compiler/codegen/CompileContext.h"

// The handle of a class or interface, which its lookup routine gives.
Operand EmitClassReference(CompileContext& context, const ScriptString& className, CodeBlockNode& block);

// The object as one of the class or interface; a runtime error when it is neither that nor nil.
Operand EmitTypecast(CompileContext& context, const Operand& object, const ScriptString& className,
                     CodeBlockNode& block);
