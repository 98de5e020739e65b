#pragma once

#include <vector>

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

// A variable or compiler temporary. The program's scopes own it together.
struct IrSymbol {
    TypeDescriptor type;
    int32_t offset = 0;   // In the memory block of its scope.
    uint32_t number = 0;  // Counts the symbols of the whole program.
    ScopeKind storageClass = ScopeKind::Global;
    SymbolRole role = SymbolRole::Variable;
};

union TacValue {
    double number = 0;       // Every 32-bit integer is exact in it.
    StringRecord* text;      // Counted.
    const IrSymbol* symbol;  // Borrowed from the program's scopes.
};

// A constant, a variable, or nothing. A long script has millions, so it is kept small.
class Operand {
public:
    Operand() = default;
    Operand(const Operand& other) : Operand(other.value, other.constantKind, other.isVariable) {}
    ~Operand() { StringRelease(TextRecord()); }

    Operand& operator=(const Operand& other) {
        StringAddRef(other.TextRecord());
        StringRelease(TextRecord());
        value = other.value;
        constantKind = other.constantKind;
        isVariable = other.isVariable;
        return *this;
    }

    static Operand Integer(int32_t integer) { return {{.number = double(integer)}, TypeKind::Integer}; }
    static Operand Boolean(bool truth) { return {{.number = double(truth)}, TypeKind::Boolean}; }
    static Operand Double(double number) { return {{.number = number}, TypeKind::Double}; }
    static Operand String(const ScriptString& text) { return {{.text = text.Record()}, TypeKind::String}; }
    static Operand Zero(TypeKind kind) { return kind == TypeKind::String ? String({}) : Operand({}, kind); }
    static Operand Variable(const IrSymbol& symbol) { return {{.symbol = &symbol}, TypeKind::None, true}; }

    // Each is nil, 0 or empty for an operand of another sort.
    const IrSymbol* Symbol() const { return isVariable ? value.symbol : nullptr; }
    double Number() const { return isVariable || constantKind == TypeKind::String ? 0 : value.number; }
    int32_t IntegerValue() const { return static_cast<int32_t>(Number()); }
    ScriptString Text() const {
        StringAddRef(TextRecord());
        return ScriptString::Adopt(TextRecord());
    }

    bool IsConstant() const { return !isVariable; }
    bool IsTemporary() const { return isVariable && value.symbol->role == SymbolRole::Temporary; }
    bool IsEmpty() const { return Kind() == TypeKind::None; }
    TypeKind Kind() const { return isVariable ? value.symbol->type.kind : constantKind; }
    TypeDescriptor Type() const { return isVariable ? value.symbol->type : constantKind; }

    // The same variable, or the same constant of whatever kind.
    bool IsSameAs(const Operand& other) const {
        return Symbol() == other.Symbol() && Number() == other.Number() && Text() == other.Text();
    }

private:
    Operand(TacValue itsValue, TypeKind kind, bool variable = false)
        : value(itsValue), constantKind(kind), isVariable(variable) {
        StringAddRef(TextRecord());
    }

    StringRecord* TextRecord() const { return constantKind == TypeKind::String ? value.text : nullptr; }

    TacValue value = {};
    TypeKind constantKind = TypeKind::None;
    bool isVariable = false;
};

using OperandList = std::vector<Operand>;

inline const Operand ConstZero = Operand::Integer(0);
inline const Operand ConstOne = Operand::Integer(1);
inline const Operand ConstTrue = Operand::Boolean(true);
inline const Operand ConstFalse = Operand::Boolean(false);
