/*
 * Gathers the parser's values into flat lists and passes a declaration's type on to its symbols.
 * Nil adds no element, and a list contributes its elements rather than itself.
 */
#include "compiler/frontend/SemBase.h"

namespace {

void AppendElements(NodeList& list, const Node& node) {
    if (!node) return;
    if (const NodeList* elements = node->AsList()) {
        // The two must be different vectors, since a vector cannot insert a range of its own.
        list.insert(list.end(), elements->begin(), elements->end());
    } else {
        list.push_back(node);
    }
}

}  // namespace

void SemIdent::Declares(Scope& declaringScope, IrSymbol& declaredSymbol) {
    scope = &declaringScope;
    symbol = &declaredSymbol;
}

void SemIdent::SetType(const TypeDescriptor& newType) {
    type = newType;
    // Before Declares has been called there is no symbol, and only the node changes.
    if (symbol) scope->SetSymbolType(*symbol, type);
}

void SemList::SetType(const TypeDescriptor& type) {
    for (const Node& element : elements) element->SetType(type);
}

TypeDescriptor TypeOf(const Node& node) {
    return node ? node->GetType() : TypeDescriptor();
}

NodeList Elements(const Node& node) {
    return Appended({}, node);
}

Node CombineIntoList(const Node& first, const Node& second) {
    // A lone value is returned as it is, not wrapped in a list.
    if (!first || !second) return first ? first : second;
    const Node list = first->AsList() ? first : Node(MakeRef<SemList>(NodeList{first}));
    AppendElements(*list->AsList(), second);
    return list;
}

NodeList Prepended(const Node& first, const NodeList& rest) {
    NodeList list = Elements(first);
    list.insert(list.end(), rest.begin(), rest.end());
    return list;
}

NodeList Appended(NodeList list, const Node& last) {
    AppendElements(list, last);
    return list;
}

Node SingleValue(const NodeList& list) {
    // An empty list gives nil as well.
    return list.size() == 1 ? list.front() : nullptr;
}
