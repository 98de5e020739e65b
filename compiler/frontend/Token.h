#pragma once

#include <string_view>

#include "compiler/model/TypeDescriptor.h"

// The keywords in the order of their token codes. Some are only reserved: no rule of the grammar accepts them.
#define QUILLET_KEYWORDS(X)        \
    X(TK_IF, "If")                 \
    X(TK_SUB, "Sub")               \
    X(TK_FUNCTION, "Function")     \
    X(TK_UNTIL, "Until")           \
    X(TK_AS, "As")                 \
    X(TK_INTEGER, "Integer")       \
    X(TK_END, "End")               \
    X(TK_MOD, "Mod")               \
    X(TK_DIM, "Dim")               \
    X(TK_THEN, "Then")             \
    X(TK_ELSE, "Else")             \
    X(TK_WHILE, "While")           \
    X(TK_WEND, "Wend")             \
    X(TK_STRING, "String")         \
    X(TK_RAISE, "Raise")           \
    X(TK_FOR, "For")               \
    X(TK_EXCEPTION, "Exception")   \
    X(TK_ARRAY, "Array")           \
    X(TK_OF, "Of")                 \
    X(TK_NOT, "Not")               \
    X(TK_SINGLE, "Single")         \
    X(TK_DOUBLE, "Double")         \
    X(TK_GOTO, "GoTo")             \
    X(TK_AND, "And")               \
    X(TK_OR, "Or")                 \
    X(TK_NIL, "Nil")               \
    X(TK_REM, "Rem")               \
    X(TK_NEXT, "Next")             \
    X(TK_ELSEIF, "ElseIf")         \
    X(TK_TO, "To")                 \
    X(TK_TRUE, "True")             \
    X(TK_FALSE, "False")           \
    X(TK_BYREF, "ByRef")           \
    X(TK_BOOLEAN, "Boolean")       \
    X(TK_NEW, "New")               \
    X(TK_SELECT, "Select")         \
    X(TK_CASE, "Case")             \
    X(TK_RETURN, "Return")         \
    X(TK_SELF, "Self")             \
    X(TK_DO, "Do")                 \
    X(TK_LOOP, "Loop")             \
    X(TK_EXIT, "Exit")             \
    X(TK_REDIM, "Redim")           \
    X(TK_DEBUGPRINT, "DebugPrint") \
    X(TK_DOWNTO, "DownTo")         \
    X(TK_STEP, "Step")             \
    X(TK_COLOR, "Color")           \
    X(TK_ISA, "IsA")               \
    X(TK_ME, "Me")                 \
    X(TK_PRAGMA, "#pragma")        \
    X(TK_BADPRAGMA, "#bad")        \
    X(TK_BYVAL, "ByVal")           \
    X(TK_VAR, "Var")               \
    X(TK_CONST, "Const")           \
    X(TK_COMPILEIF, "#if")         \
    X(TK_COMPILEELSE, "#else")     \
    X(TK_COMPILEENDIF, "#endif")   \
    X(TK_DECLARE, "Declare")       \
    X(TK_CLASS, "Class")           \
    X(TK_OBJECT, "Object")         \
    X(TK_INTERFACE, "Interface")   \
    X(TK_IMPLEMENTS, "Implements") \
    X(TK_INHERITS, "Inherits")     \
    X(TK_PUBLIC, "Public")         \
    X(TK_PRIVATE, "Private")       \
    X(TK_PROTECTED, "Protected")   \
    X(TK_SHARED, "Shared")         \
    X(TK_NAMESPACE, "Namespace")   \
    X(TK_DEFAULT, "Default")       \
    X(TK_MODULE, "Module")         \
    X(TK_STATIC, "Static")         \
    X(TK_EVENT, "Event")           \
    X(TK_HANDLES, "Handles")       \
    X(TK_EACH, "Each")             \
    X(TK_IN, "In")

// A character that is a token by itself has its own value as its code.
enum TokenCode : int {
    END_OF_TEXT = -1,
    OVERLONG_TOKEN = 257,  // No rule accepts it.
#define X(code, text) code,
    QUILLET_KEYWORDS(X)
#undef X
        IDENTIFIER,
    NUMBER,
    STRING,
    ASSIGN,  // The "=" of an assignment statement.
    GE_RELOP,
    LE_RELOP,
    NE_RELOP,
    ELLIPSIS,
    RANGE,
    FLOATNUMBER,
    EOLTOKEN,
    ENDL,
};
static_assert(TK_IF == 258 && IDENTIFIER == 333 && ENDL == 344);

struct Token {
    int code = END_OF_TEXT;
    std::string_view text = {};  // Of an IDENTIFIER or STRING; valid until the next token is read.
    double number = 0;           // Of a NUMBER or FLOATNUMBER.
};

// None for a token that names no type.
constexpr TypeKind KindOfTypeKeyword(int code) {
    switch (code) {
        case TK_BOOLEAN: return TypeKind::Boolean;
        case TK_INTEGER: return TypeKind::Integer;
        case TK_SINGLE: return TypeKind::Single;
        case TK_DOUBLE: return TypeKind::Double;
        case TK_STRING: return TypeKind::String;
        case TK_COLOR: return TypeKind::Color;
        case TK_OBJECT: return TypeKind::Object;
        default: return TypeKind::None;
    }
}
