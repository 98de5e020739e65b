#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

// The count that all references to one object share. Deleting the node deletes the object.
struct RefNode {
    virtual ~RefNode() = default;

    size_t refCount = 0;
};

// A counted reference to an object, or nil. An object is born inside its node (see MakeRef), so none can be wrapped
// twice, and making or dropping a reference takes constant time.
template <typename T>
class SmartRef {
public:
    SmartRef() = default;
    SmartRef(std::nullptr_t) {}
    SmartRef(const SmartRef& other) : SmartRef(other.node, other.object) {}
    SmartRef(SmartRef&& other) noexcept
        : node(std::exchange(other.node, nullptr)), object(std::exchange(other.object, nullptr)) {}
    template <std::derived_from<T> Derived>
    SmartRef(const SmartRef<Derived>& other) : SmartRef(other.node, other.object) {}
    ~SmartRef() { Release(); }

    SmartRef& operator=(SmartRef other) noexcept {
        std::swap(node, other.node);
        std::swap(object, other.object);
        return *this;
    }

    void Release() {
        object = nullptr;
        RefNode* released = std::exchange(node, nullptr);
        if (released && --released->refCount == 0) Destroy(released);
    }

    T* Get() const { return object; }
    T* operator->() const { return object; }
    T& operator*() const { return *object; }
    explicit operator bool() const { return object != nullptr; }

private:
    template <typename>
    friend class SmartRef;
    template <typename Made, typename... Arguments>
    friend SmartRef<Made> MakeRef(Arguments&&... arguments);

    SmartRef(RefNode* sharedNode, T* sharedObject) : node(sharedNode), object(sharedObject) {
        if (node) ++node->refCount;
    }

    [[gnu::noinline]] static void Destroy(RefNode* unused) { delete unused; }

    RefNode* node = nullptr;
    T* object = nullptr;
};

template <typename T, typename... Arguments>
SmartRef<T> MakeRef(Arguments&&... arguments) {
    struct Node : RefNode {
        explicit Node(Arguments&&... arguments) : object(std::forward<Arguments>(arguments)...) {}
        T object;
    };
    Node* node = new Node(std::forward<Arguments>(arguments)...);
    return SmartRef<T>(node, &node->object);
}
