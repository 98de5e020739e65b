/*
 * Boxes integers, colours, doubles, Booleans, Strings and objects in heap objects of one class,
 * and converts them back. Creation goes through NewVariant, which has the class made on first use.
 * Reading starts in Open, which checks the class and copies tag and payload into a Box, so the
 * copy stays valid if memory moves later. The conversions to integer, colour and Boolean fall back
 * on DoubleValue and so share its rules for Nil and objects.
 */
#include "runtime/builtins/Variant.h"

#include "engine/core/Bytes.h"
#include "engine/core/CaseFold.h"
#include "runtime/Objects.h"
#include "runtime/library/CharStringOps.h"
#include "runtime/library/Numeric.h"

namespace {

// A copy of what a Variant holds.
struct Box {
    int32_t Integer() const { return static_cast<int32_t>(payload[0]); }
    double Double() const { return Memory::Load<double>(reinterpret_cast<const std::byte*>(payload.data())); }

    const ScriptString& String(RunState& run) const {
        const ScriptString& text = run.strings.Get(payload[0]);
        run.SpendOnReading(text.Length());
        return text;
    }

    // These defaults are what a null address opens as: Nil with a payload of zeros, from which the
    // conversions get 0 or a null object.
    VariantTag tag = VariantTag::Nil;
    decltype(VariantObject::payload) payload = {};
};

[[noreturn]] void Mismatch() {
    RaiseRuntimeError(RuntimeErrorCode::TypeMismatch);
}

Box Open(const RunState& run, Address variant) {
    if (!variant) return {};
    if (HeaderOf(run.memory, variant).classDescriptor != run.variantClass) Mismatch();
    const auto& object = run.memory.At<VariantObject>(variant);
    return {object.tag, object.payload};
}

// Writes only as many payload bytes as the value has, while Equals and Hash read the whole
// payload. They count on the remaining words being the same in every new object.
template <typename T>
Address NewVariant(RunState& run, VariantTag tag, T value) {
    const Address variant = AllocateObject(run, GetVariantClass(run));
    run.memory.At<VariantObject>(variant).tag = tag;
    run.memory.Write(variant + offsetof(VariantObject, payload), value);
    return variant;
}

// Shifts the hash by two bits and mixes in the upper-case byte. Both "ab" and "AB" give 65, then
// (65 << 2) ^ 66 = 326. Bytes above 127 are sign-extended, so they also flip the high bits.
int32_t StringHashNoCase(std::string_view text) {
    uint32_t hash = 0;
    for (const char byte : text) hash = (hash << 2) ^ static_cast<int8_t>(ToUpperAscii(byte));
    return static_cast<int32_t>(hash);
}

}  // namespace

Address GetVariantClass(RunState& run) {
    if (!run.variantClass) {
        const StringHandle name = run.strings.Add(kVariantClassName);
        run.variantClass = CreateClass(run, 0, 0, 0);
        // The reference is taken after the name and the class have been allocated, as an
        // allocation may move what it refers to.
        auto& descriptor = run.memory.At<ClassDescriptor>(run.variantClass);
        descriptor.name = name;
        descriptor.instanceSize = sizeof(VariantObject);
    }
    return run.variantClass;
}

namespace variant {

Address FromInteger(RunState& run, int32_t value) {
    return NewVariant(run, VariantTag::Integer, value);
}

Address FromColor(RunState& run, int32_t value) {
    return NewVariant(run, VariantTag::Color, value);
}

Address FromDouble(RunState& run, double value) {
    return NewVariant(run, VariantTag::Double, value);
}

Address FromObject(RunState& run, Address value) {
    // The box holds a reference of its own, taken before the allocation that follows.
    LockObject(run.memory, value);
    return NewVariant(run, VariantTag::Object, value);
}

Address FromString(RunState& run, StringHandle value) {
    run.strings.Lock(value);
    return NewVariant(run, VariantTag::String, value);
}

Address FromBoolean(RunState& run, int32_t value) {
    return NewVariant(run, VariantTag::Boolean, value);
}

int32_t Type(RunState& run, Address variant) {
    return static_cast<int32_t>(Open(run, variant).tag);
}

bool IsNumeric(RunState& run, Address variant) {
    const VariantTag tag = Open(run, variant).tag;
    return tag == VariantTag::Integer || tag == VariantTag::Double;
}

bool IsNull(RunState& run, Address variant) {
    return Open(run, variant).tag == VariantTag::Nil;
}

int32_t Hash(RunState& run, Address variant) {
    const Box box = Open(run, variant);
    if (box.tag == VariantTag::String) return StringHashNoCase(box.String(run).View());
    // Swaps the halves of the first word, then mixes in the others: Integer 5 gives 5 << 16 =
    // 327680 when those are zero. Equal payloads hash alike, as Equals requires of a hash used
    // beside it.
    return static_cast<int32_t>(((box.Integer() >> 16) | (box.payload[0] << 16)) ^ box.payload[1] ^ box.payload[2]);
}

bool Equals(RunState& run, Address a, Address b) {
    const Box first = Open(run, a);
    const Box second = Open(run, b);
    if (first.tag != second.tag) return false;
    // For objects the payload is the address, so two Variants are equal only when they box the
    // same object.
    if (first.tag != VariantTag::String) return first.payload == second.payload;
    return CompareCountedNoCase(first.String(run).View(), second.String(run).View()) == 0;
}

int32_t IntegerValue(RunState& run, Address variant) {
    // A double holds every 32-bit integer exactly, so Integers pass through unchanged, while a
    // Double of 2.9 becomes 2.
    return TruncateToInt32(DoubleValue(run, variant));
}

int32_t ColorValue(RunState& run, Address variant) {
    constexpr int32_t kWhite = 0xFFFFFF;
    const Box box = Open(run, variant);
    // A true Boolean becomes white and not the number 1. False takes the ordinary path and gives
    // 0, which is black.
    return box.tag == VariantTag::Boolean && box.Integer() ? kWhite : IntegerValue(run, variant);
}

double DoubleValue(RunState& run, Address variant) {
    const Box box = Open(run, variant);
    switch (box.tag) {
        case VariantTag::Nil:
        case VariantTag::Integer:
        case VariantTag::Color:
        case VariantTag::Boolean: return box.Integer();
        case VariantTag::Double: return box.Double();
        case VariantTag::String: return GetCharStringOps().Val(box.String(run));
        // Only objects are left here, and they have no number.
        default: Mismatch();
    }
}

Address ObjectValue(RunState& run, Address variant) {
    const Box box = Open(run, variant);
    if (box.tag != VariantTag::Object && box.tag != VariantTag::Nil) Mismatch();
    return box.payload[0];
}

ScriptString StringValue(RunState& run, Address variant) {
    const Box box = Open(run, variant);
    switch (box.tag) {
        case VariantTag::Nil: return {};
        case VariantTag::Integer:
        case VariantTag::Color: return IntegerToString(box.Integer());
        case VariantTag::Boolean: return box.Integer() ? "True" : "False";
        case VariantTag::Double: return GetCharStringOps().CStr(box.Double());
        case VariantTag::String: return box.String(run);
        default: Mismatch();
    }
}

bool BooleanValue(RunState& run, Address variant) {
    const Box box = Open(run, variant);
    // Anything but a String is true when its number is not zero, so 0.5 is true and an object
    // raises the mismatch. A String is true only as "true", in any case, or "1"; thus the String
    // "2" is false although the Integer 2 is true.
    if (box.tag != VariantTag::String) return DoubleValue(run, variant) != 0.0;
    const char* text = StringText(box.String(run));
    return CompareNoCase(text, "true") == 0 || CompareNoCase(text, "1") == 0;
}

}  // namespace variant
