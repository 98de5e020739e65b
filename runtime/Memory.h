#pragma once

#include <array>
#include <cstring>
#include <initializer_list>

#include "compiler/model/ObjectLayout.h"
#include "runtime/RuntimeFault.h"

// The places in which an instruction's operands lie.
enum class MemoryBlock : uint8_t {
    Statics,  // The globals and the constants.
    Frame,    // The parameters and locals of the current call.
    Fields,   // Those of the current call's object.
};

// All that one run can address: its globals, frames, classes, objects and arrays. It is one piece of host memory, so
// that a single comparison checks any address and the end of the run frees everything.
//
// Allocating may move that piece. Addresses stay valid across it; pointers and references do not.
class Memory {
public:
    Memory() = default;
    ~Memory();
    Memory(const Memory&) = delete;
    Memory& operator=(const Memory&) = delete;

    // The one check of a computed address. Whatever a script has done to its memory, the bytes are the run's own.
    std::byte* Bytes(Address address, uint32_t length,
                     RuntimeErrorCode error = RuntimeErrorCode::InvalidAddress) const {
        if (uint64_t{address - kFirstAddress} + length > used) RaiseRuntimeError(error);
        return base + address;
    }

    // The two places may overlap.
    void Copy(Address from, Address to, uint32_t length) const {
        std::memmove(Bytes(to, length), Bytes(from, length), length);
    }

    template <typename Record>
    Record& At(Address address, RuntimeErrorCode error = RuntimeErrorCode::InvalidAddress) const {
        static_assert(alignof(Record) == 4);
        return *reinterpret_cast<Record*>(Bytes(address & ~Address{3}, sizeof(Record), error));
    }

    template <typename T>
    T Read(Address address) const {
        return Load<T>(Bytes(address, sizeof(T)));
    }

    template <typename T>
    void Write(Address address, T value) const {
        Store(Bytes(address, sizeof(T)), value);
    }

    // Operands are not checked one by one: whoever sets a block has checked that all of it is there.
    std::byte* Block(MemoryBlock block) const { return blocks[static_cast<size_t>(block)]; }
    Address BlockAddress(MemoryBlock block) const { return static_cast<Address>(Block(block) - base); }
    void SetBlock(MemoryBlock block, Address address) { blocks[static_cast<size_t>(block)] = base + address; }

    // These throw std::bad_alloc. New bytes have no particular content. The caller remembers each block's size.
    Address Allocate(uint32_t size);
    Address AllocateZeroed(uint32_t size);
    Address Reallocate(Address block, uint32_t oldSize, uint32_t newSize);
    void Free(Address block, uint32_t size);

    // Gives some of the room beyond the last block back to the system, when there is much more of it than of blocks. It
    // may move the memory, and takes about as long as touching a megabyte, so a shrinking stack can call it at each
    // segment that it frees.
    void Trim();

    // For a run that has ended, whose memory nothing will read again: whether it is too large to free at once, and
    // giving a megabyte of it back to the system. False when the system took none back.
    bool IsLarge() const;
    bool GiveBackSome();

    // Doubles are aligned to four bytes only.
    template <typename T>
    static T Load(const std::byte* bytes) {
        T value;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }

    template <typename T>
    static void Store(std::byte* bytes, T value) {
        std::memcpy(bytes, &value, sizeof value);
    }

private:
    // Nothing lies below it, so nil fails the check even with the offset of a header field added.
    static constexpr Address kFirstAddress = 64;
    static constexpr size_t kSizeClassCount = 132;

    Address Extend(uint64_t size);
    void Reserve(uint64_t size);
    bool Resize(std::initializer_list<uint64_t> sizes);  // To the first that it can have, or not at all.

    std::array<std::byte*, 3> blocks = {};
    std::byte* base = nullptr;
    uint64_t used = 0;  // From kFirstAddress on.
    uint64_t capacity = 0;
    std::array<Address, kSizeClassCount> freeLists = {};  // Linked through the first word of each free block.
};
