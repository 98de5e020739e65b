/*
 * Declares the built-in routines and the Variant class to the compiler, in a container made afresh
 * for each call. The intrinsic table expands into a constant catalogue, and each entry's short
 * signature is decoded into a result type and parameter types. The entry's number becomes the
 * routine's slot, which ties a compiled call to its intrinsic.
 */
#include "runtime/builtins/Intrinsics.h"

#include "compiler/model/IntrinsicId.h"
#include "compiler/model/ObjectLayout.h"

namespace {

struct CatalogueEntry {
    int32_t number;
    const char* name;
    std::string_view signature;
};

constexpr CatalogueEntry kCatalogue[] = {
#define X(number, id, name, signature, body) {number, name, signature},
    QUILLET_INTRINSICS(X)
#undef X
};

TypeDescriptor TypeForCode(char code) {
    switch (code) {
        case 'b': return TypeKind::Boolean;
        case 'i': return TypeKind::Integer;
        case 'd': return TypeKind::Double;
        case 's': return TypeKind::String;
        case 'c': return TypeKind::Color;
        case 'o': return TypeKind::Object;
        case 'v': return TypeDescriptor::ForClass(kVariantClassName);
        case 'a': return TypeDescriptor::AnyArray();
        case 'h': return TypeKind::ClassHandle;
        default: return TypeKind::None;
    }
}

SmartRef<MethodDecl> MakeIntrinsic(const CatalogueEntry& entry) {
    const auto routine = MakeRef<MethodDecl>();
    routine->name = routine->fullName = entry.name;
    routine->callKind = CallKind::Intrinsic;
    routine->slot = entry.number;
    routine->type = TypeForCode(entry.signature.front());

    // The text between the brackets holds one letter for each parameter. For "i(sd)", `first` is 2
    // and the length is 4 - 2 = 2, which leaves "sd": a String and a Double, with an Integer
    // result from the front letter.
    const size_t first = entry.signature.find('(') + 1;
    for (const char code : entry.signature.substr(first, entry.signature.find(')') - first)) {
        routine->parameters.Append({{{}, TypeForCode(code)}});
    }
    return routine;
}

// Its methods are global routines that take the Variant first, so it has no members.
SmartRef<ClassDecl> MakeVariantClass() {
    const auto variant = MakeRef<ClassDecl>();
    variant->name = kVariantClassName;
    variant->instanceSize = kVariantFieldsSize;
    return variant;
}

}  // namespace

SmartRef<DeclContainer> RegisterIntrinsics() {
    const auto declarations = MakeRef<DeclContainer>();
    declarations->AddClass(MakeVariantClass());
    for (const CatalogueEntry& entry : kCatalogue) {
        // An entry with an empty signature stays hidden from scripts. MakeIntrinsic also needs
        // this check, as it reads the front letter.
        if (!entry.signature.empty()) declarations->AddGlobalMethod(MakeIntrinsic(entry));
    }
    return declarations;
}
