#include "compiler/frontend/ClassResolution.h"

#include <algorithm>
#include <unordered_map>

namespace {

// How well one routine can stand in for another, from worst to best.
enum class Match {
    None,           // Their parameters are of other kinds: it is an overload.
    Contradictory,  // The result, or what an array or ByRef parameter holds, is of another kind.
    Loose,          // They name different classes.
    Exact,
};

constexpr size_t kAfterSelf = 1;
constexpr size_t kAfterSelfAndMe = 2;

Match MatchTypes(const TypeDescriptor& a, const TypeDescriptor& b) {
    if (a.kind != b.kind) return Match::None;
    if (a.referentKind != b.referentKind || a.elementKind != b.elementKind) return Match::Contradictory;
    return a == b ? Match::Exact : Match::Loose;
}

Match MatchParameters(const MethodDecl& a, const MethodDecl& b, size_t first) {
    if (a.parameters.Count() != b.parameters.Count()) return Match::None;
    Match match = Match::Exact;
    for (size_t i = first; i < a.parameters.Count(); ++i) {
        match = std::min(match, MatchTypes(a.parameters[i].type, b.parameters[i].type));
    }
    return match;
}

Match MatchSignatures(const MethodDecl& a, const MethodDecl& b, size_t first) {
    return std::min(MatchParameters(a, b, first), std::max(MatchTypes(a.type, b.type), Match::Contradictory));
}

// The parameters that precede the declared ones always name the routine's own class.
size_t FirstDeclaredParameter(const MethodDecl& method) {
    return method.fullName.View().starts_with('#') ? kAfterSelfAndMe : kAfterSelf;
}

class ClassResolver {
public:
    explicit ClassResolver(DeclContainer& container) : declarations(container) {}

    // Climbs to the first ancestor that is resolved, then resolves on the way down. A loop, because a script can chain
    // more classes than the stack has room for.
    void ResolveWithAncestors(ClassDecl& declaration) {
        std::vector<ClassDecl*> chain;
        ClassDecl* top = &declaration;
        for (; top && resolved.try_emplace(top, false).second; top = SuperclassOf(*top)) chain.push_back(top);

        if (top && !resolved[top]) {
            for (auto member = std::ranges::find(chain, top); member != chain.end(); ++member) {
                (*member)->inheritsItself = true;
            }
        }
        std::ranges::reverse(chain);
        for (ClassDecl* member : chain) {
            Resolve(*member);
            resolved[member] = true;
        }
    }

    // Needs the interfaces resolved, so it comes last.
    void CheckInterfaces(const ClassDecl& declaration) {
        for (const ScriptString& name : declaration.interfaceNames) {
            const ClassDecl* implemented = declarations.FindClass(name);
            if (!implemented) continue;
            for (const auto& wanted : implemented->methods) {
                const MethodDecl* method = FindMatchingMethod(*wanted, declaration);
                if (method && MatchSignatures(*wanted, *method, kAfterSelf) == Match::Loose) {
                    declarations.hasLooseOverrides = true;
                }
            }
        }
    }

private:
    ClassDecl* SuperclassOf(const ClassDecl& declaration) const {
        return declaration.superclassName.IsEmpty() ? nullptr : declarations.FindClass(declaration.superclassName);
    }

    void Resolve(ClassDecl& declaration) {
        const auto ownInterfaces = std::exchange(declaration.interfaceNames, {});
        const ClassDecl* superclass = declaration.inheritsItself ? nullptr : SuperclassOf(declaration);
        if (superclass) MergeSuperclass(declaration, *superclass);
        for (const ScriptString& name : ownInterfaces) {
            if (!declaration.Implements(name)) declaration.interfaceNames.Append(name);
        }
        NumberVirtuals(declaration);
        for (const HandlerPair& pair : declaration.handlerPairs) CheckHandler(declaration, pair);
    }

    static void MergeSuperclass(ClassDecl& declaration, const ClassDecl& superclass) {
        declaration.superclass = &superclass;
        declaration.instanceSize += superclass.instanceSize;
        declaration.virtualCount = superclass.virtualCount;
        declaration.interfaceNames = superclass.interfaceNames;
        for (const auto& event : declaration.events) event->slot += superclass.instanceSize;
        for (const auto& field : declaration.properties) {
            field->offset += superclass.instanceSize;
            // An object has one view of an interface, however many of its classes implement it.
            const bool isView = field->type.kind == TypeKind::Reference;
            if (const PropertyDecl* inherited = isView ? superclass.FindProperty(field->name) : nullptr) {
                field->offset = inherited->offset;
            }
        }
    }

    // Methods with the very parameters of an inherited one are paired with it first, so that each of two overloads
    // that differ only in a class is overridden by its own counterpart.
    void NumberVirtuals(ClassDecl& declaration) {
        NameTable<MethodList> notOverridden;
        const auto inheritedOverloads = [&](const MethodDecl& method) -> MethodList& {
            const ClassDecl* superclass = declaration.superclass;
            return notOverridden.Add(method.fullName,
                                     superclass ? superclass->FindMethods(method.fullName) : MethodList());
        };

        std::vector<MethodDecl*> inexact;
        for (const auto& method : declaration.methods) {
            declaration.methodsByName.Add(method->fullName).Append(method.Get());
            if (!Override(*method, inheritedOverloads(*method), Match::Exact)) inexact.push_back(method.Get());
        }
        for (MethodDecl* method : inexact) {
            if (!Override(*method, inheritedOverloads(*method), Match::Contradictory)) {
                method->slot = declaration.virtualCount++;
            }
        }
        for (const auto& method : declaration.methods) {
            for (const MethodDecl* inherited : std::exchange(inheritedOverloads(*method), {})) {
                declaration.methodsByName.Add(method->fullName).Append(inherited);
            }
        }
    }

    // Gives `method` the slot of the first candidate whose parameters match at least as well as `least`, and takes that
    // one off the list.
    bool Override(MethodDecl& method, MethodList& candidates, Match least) {
        const size_t first = FirstDeclaredParameter(method);
        for (size_t i = 0; i < candidates.Count(); ++i) {
            if (MatchParameters(method, *candidates[i], first) < least) continue;
            method.slot = candidates[i]->slot;
            NoteStandIn(method, MatchSignatures(method, *candidates[i], first));
            candidates.Remove(i);
            return true;
        }
        return false;
    }

    // Raising an event passes exactly what the event declares, so a handler that wants other kinds or another number
    // of arguments would read what the caller never pushed. Like an override, it may name other classes.
    void CheckHandler(const ClassDecl& declaration, const HandlerPair& pair) {
        const MethodDecl* event = declaration.FindEvent(pair.eventName);
        if (event) NoteStandIn(*pair.handler, MatchSignatures(*pair.handler, *event, kAfterSelfAndMe));
    }

    void NoteStandIn(MethodDecl& method, Match match) {
        if (match <= Match::Contradictory) method.contradictsItsRole = true;
        if (match == Match::Loose) declarations.hasLooseOverrides = true;
    }

    DeclContainer& declarations;
    std::unordered_map<const ClassDecl*, bool> resolved;  // False while a class is on the chain being climbed.
};

}  // namespace

void ResolveClasses(DeclContainer& declarations) {
    ClassResolver resolver(declarations);
    for (const auto& declaration : declarations.Classes()) resolver.ResolveWithAncestors(*declaration);
    for (const auto& declaration : declarations.Classes()) resolver.CheckInterfaces(*declaration);
}

const MethodDecl* FindMatchingMethod(const MethodDecl& interfaceMethod, const ClassDecl& implementer) {
    for (const Match wanted : {Match::Exact, Match::Loose}) {
        for (const MethodDecl* method : implementer.FindMethods(interfaceMethod.fullName)) {
            if (MatchSignatures(interfaceMethod, *method, kAfterSelf) == wanted) return method;
        }
    }
    return nullptr;
}
