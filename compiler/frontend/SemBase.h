// The values on the parser's stack. There is no syntax tree: a rule's action turns the values of its right-hand side
// into code at once.
#pragma once

#include <vector>

#include "compiler/model/Scope.h"
#include "engine/core/SmartRef.h"

class CodeBlockNode;
class SemBase;

// Nil stands for something left out: no arguments, an empty body, the expression "()".
using Node = SmartRef<SemBase>;
using NodeList = std::vector<Node>;

class SemBase {
public:
    virtual ~SemBase() = default;

    // The value of an expression; empty for every other node.
    virtual Operand GetOperand() const { return {}; }
    virtual TypeDescriptor GetType() const { return GetOperand().Type(); }
    virtual void SetType(const TypeDescriptor&) {}

    // The name of an identifier.
    virtual ScriptString GetText() const { return {}; }

    // Whether it is a variable as such, rather than a value that happens to lie in one.
    virtual bool IsSymbol() const { return false; }

    virtual NodeList* AsList() { return nullptr; }
    virtual CodeBlockNode* AsCode() { return nullptr; }
};

class SemConst final : public SemBase {
public:
    explicit SemConst(Operand constant) : value(std::move(constant)) {}

    Operand GetOperand() const override { return value; }

private:
    Operand value;
};

// An identifier, or the name of a type.
class SemIdent final : public SemBase {
public:
    explicit SemIdent(ScriptString identifier, TypeDescriptor identifierType = {})
        : name(std::move(identifier)), type(std::move(identifierType)) {}

    // From now on, giving this node its type gives it to the symbol as well.
    void Declares(Scope& declaringScope, IrSymbol& declaredSymbol);

    // The variable that it declares.
    Operand GetOperand() const override { return symbol ? Operand::Variable(*symbol) : Operand(); }
    TypeDescriptor GetType() const override { return type; }
    void SetType(const TypeDescriptor& newType) override;
    ScriptString GetText() const override { return name; }

private:
    ScriptString name;
    TypeDescriptor type;
    Scope* scope = nullptr;
    IrSymbol* symbol = nullptr;
};

class SymbolNode final : public SemBase {
public:
    explicit SymbolNode(const IrSymbol& variable) : symbol(variable) {}

    Operand GetOperand() const override { return Operand::Variable(symbol); }
    bool IsSymbol() const override { return true; }

private:
    const IrSymbol& symbol;
};

class SemList final : public SemBase {
public:
    explicit SemList(NodeList nodes) : elements(std::move(nodes)) {}

    void SetType(const TypeDescriptor& type) override;
    NodeList* AsList() override { return &elements; }

private:
    NodeList elements;
};

// The type of a value; none for nil and for a list.
TypeDescriptor TypeOf(const Node& node);

// The elements of a list; any other node is one element, and nil is none.
NodeList Elements(const Node& node);

// The elements of both as one value. It extends `first` in place when that is a list, so it is for the grammar alone,
// which uses no value twice.
Node CombineIntoList(const Node& first, const Node& second);

// New lists, which leave the given ones as they are.
NodeList Prepended(const Node& first, const NodeList& rest);
NodeList Appended(NodeList list, const Node& last);

// The only element of a list. Several are not a value: they give nil, which converts to no type.
Node SingleValue(const NodeList& list);
