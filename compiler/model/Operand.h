#pragma once

#include "compiler/model/TypeDescriptor.h"

// The kind of a scope, which is also the storage class of its variables.
enum class ScopeKind : uint8_t { Global, Routine, Class };

enum class SymbolRole : uint8_t {
    // Starts as zero. Its string, object or array is released when its scope ends.
    Variable,
    // Starts as zero, and only borrows its value: an array parameter, an inherited field.
    Borrower,
    // Lives within one statement, which writes it before reading it and releases what it holds. Nothing else can see
    // it, so the decoder is free to fuse it away.
    Temporary,
};

// A variable or compiler temporary. Its scope owns it.
struct IrSymbol {
    TypeDescriptor type;
    int32_t offset = 0;  // In the memory block of its scope.
    ScopeKind storageClass = ScopeKind::Global;
    SymbolRole role = SymbolRole::Variable;
};

// The value of a constant. Its kind says which member counts.
struct TacValue {
    double number = 0;  // Every 32-bit integer is exact in it.
    ScriptString text = {};
};

// A constant, a variable, or nothing. It borrows its symbol from the program's scopes.
struct Operand {
    static Operand Integer(int32_t integer) { return {nullptr, {double(integer)}, TypeKind::Integer}; }
    static Operand Boolean(bool truth) { return {nullptr, {double(truth)}, TypeKind::Boolean}; }
    static Operand Double(double number) { return {nullptr, {number}, TypeKind::Double}; }
    static Operand String(ScriptString text) { return {nullptr, {0, std::move(text)}, TypeKind::String}; }
    static Operand Zero(TypeKind kind) { return {nullptr, {}, kind}; }
    static Operand Variable(const IrSymbol& symbol) { return {&symbol, {}, TypeKind::None}; }

    bool IsConstant() const { return !symbol; }
    bool IsEmpty() const { return Kind() == TypeKind::None; }
    TypeKind Kind() const { return symbol ? symbol->type.kind : constantKind; }
    TypeDescriptor Type() const { return symbol ? symbol->type : constantKind; }
    int32_t IntegerValue() const { return static_cast<int32_t>(value.number); }

    const IrSymbol* symbol = nullptr;
    TacValue value = {};
    TypeKind constantKind = TypeKind::None;
};

inline const Operand EmptyOperand;
inline const Operand ConstZero = Operand::Integer(0);
inline const Operand ConstOne = Operand::Integer(1);
inline const Operand ConstTrue = Operand::Boolean(true);
inline const Operand ConstFalse = Operand::Boolean(false);
