/*
 * Lays out classes and objects in the run's memory and answers what an object is. A class is one
 * block: its descriptor, then its interface entries, then its method table. CreateClass seeds that
 * block from the parent, AllocateObject points a new object's header at it, and IsA and Typecast
 * both search it through ViewAs.
 */
#include "runtime/Objects.h"

#include <new>

namespace {

// Callers do their sums in 64 bits, so a huge count cannot wrap round to a small block before it
// is refused here.
uint32_t CheckedSize(uint64_t size) {
    if (size > INT32_MAX) throw std::bad_alloc();
    return static_cast<uint32_t>(size);
}

// A class counts as its own descendant. Each step up the chain costs one unit of fuel.
bool DescendsFrom(RunState& run, Address classHandle, Address ancestor) {
    // A class is made after its parent and never freed, so the chain cannot be longer than this unless it is damaged.
    constexpr int32_t kLongestChain = 1 << 24;
    for (int32_t depth = 0; classHandle && depth < kLongestChain; ++depth) {
        if (classHandle == ancestor) return true;
        classHandle = run.memory.At<ClassDescriptor>(classHandle).parent;
        run.Spend(1);
    }
    return false;
}

// The object as one of the class or interface, or nil when it is none.
Address ViewAs(RunState& run, Address value, Address target) {
    const Memory& memory = run.memory;
    const Address object = ResolveObject(memory, value);
    const Address classHandle = memory.At<ScriptObject>(object).classDescriptor;
    // An instance size of 0 marks an interface. Those are looked up in the object's own class
    // alone, because CreateClass has already copied the parent's entries into it.
    const bool isInterface = memory.At<ClassDescriptor>(target).instanceSize == 0;
    if (!isInterface) return DescendsFrom(run, classHandle, target) ? object : 0;

    for (uint32_t i = 0; i < memory.At<ClassDescriptor>(classHandle).interfaceCount; ++i) {
        const auto& entry =
            memory.At<InterfaceEntry>(classHandle + sizeof(ClassDescriptor) + i * sizeof(InterfaceEntry));
        // An object at 1000 with a viewOffset of 24 gives the view 1024.
        if (entry.interfaceClass == target) return object + entry.viewOffset;
    }
    return 0;
}

}  // namespace

Address CreateClass(RunState& run, Address parent, uint32_t methodCount, uint32_t interfaceCount) {
    Memory& memory = run.memory;
    const uint32_t tableOffset =
        CheckedSize(sizeof(ClassDescriptor) + uint64_t{interfaceCount} * sizeof(InterfaceEntry));
    const Address handle =
        memory.AllocateZeroed(CheckedSize(tableOffset + uint64_t{methodCount} * sizeof(MethodTableEntry)));

    auto& descriptor = memory.At<ClassDescriptor>(handle);
    descriptor.parent = parent;
    descriptor.methodCount = methodCount;
    descriptor.methodTable = handle + tableOffset;
    descriptor.interfaceCount = interfaceCount;
    if (parent) {
        const auto& inherited = memory.At<ClassDescriptor>(parent);
        // The smaller count keeps the copy inside both tables: with 5 inherited methods and room
        // for 8, 5 are copied and the last 3 stay zero.
        memory.Copy(inherited.methodTable, descriptor.methodTable,
                    std::min(inherited.methodCount, methodCount) * sizeof(MethodTableEntry));
        memory.Copy(parent + sizeof(ClassDescriptor), handle + sizeof(ClassDescriptor),
                    std::min(inherited.interfaceCount, interfaceCount) * sizeof(InterfaceEntry));
    }
    return handle;
}

Address CreateVTable(RunState& run, uint32_t methodCount) {
    return run.memory.AllocateZeroed(CheckedSize(uint64_t{methodCount} * sizeof(MethodTableEntry)));
}

Address AllocateObject(RunState& run, Address classHandle) {
    const ClassDescriptor descriptor = run.memory.At<ClassDescriptor>(classHandle, RuntimeErrorCode::NilObject);
    const Address object = run.memory.AllocateZeroed(descriptor.instanceSize);
    auto& header = run.memory.At<ScriptObject>(object);
    header.methodTable = descriptor.methodTable;
    header.classDescriptor = classHandle;
    run.SpendOnBytes(descriptor.instanceSize);
    return object;
}

Address FreeObject(RunState& run, Address object) {
    // The class gives the size to free, so it is read while the header still exists.
    const Address classHandle = run.memory.At<ScriptObject>(object).classDescriptor;
    Address content = 0;
    if (classHandle == run.variantClass) {
        const auto& variant = run.memory.At<VariantObject>(object);
        if (variant.tag == VariantTag::String) run.strings.Unlock(variant.payload[0]);
        // A string can be unlocked on the spot, but an object's last reference may call for its
        // destructor, so the object goes back to the caller.
        if (variant.tag == VariantTag::Object) content = variant.payload[0];
    }
    run.memory.Free(object, run.memory.At<ClassDescriptor>(classHandle).instanceSize);
    return content;
}

bool IsA(RunState& run, Address value, Address classHandle) {
    return value && (!classHandle || ViewAs(run, value, classHandle));
}

Address Typecast(RunState& run, Address value, Address classHandle) {
    // Nil passes every cast, although IsA is false for it.
    if (!value || !classHandle) return value;
    const Address view = ViewAs(run, value, classHandle);
    if (!view) RaiseRuntimeError(RuntimeErrorCode::TypeMismatch);
    return view;
}
