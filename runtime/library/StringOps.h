#pragma once

#include <cstdint>

#include "engine/core/ScriptString.h"

// The operations behind the string built-ins. ByteStringOps counts in bytes and knows ASCII; CharStringOps follows the
// user's locale. An operation that a class leaves out gives 0 or the empty string.
//
// Positions count from 1, and 0 means "not found". Comparisons give -1, 0 or 1. Any position or count is allowed, and
// no argument is ever changed. The only failure is std::bad_alloc.
class StringOps {
public:
    using String = const ScriptString&;

    virtual ~StringOps() = default;

    virtual int32_t Asc(String /*text*/) const { return 0; }
    virtual ScriptString Bin(int32_t /*number*/) const { return {}; }
    virtual double CDbl(String /*text*/) const { return 0.0; }
    virtual ScriptString Chr(int32_t /*code*/) const { return {}; }
    virtual int32_t CompareStrings(String /*a*/, String /*b*/) const { return 0; }
    virtual int32_t CountFields(String /*text*/, String /*separator*/) const { return 0; }
    virtual ScriptString CStr(double /*number*/) const { return {}; }
    virtual ScriptString Hex(int32_t /*number*/) const { return {}; }
    virtual int32_t InStrFrom(int32_t /*start*/, String /*source*/, String /*target*/) const { return 0; }
    virtual int32_t InStr(String /*source*/, String /*target*/) const { return 0; }
    virtual ScriptString Left(String /*text*/, int32_t /*count*/) const { return {}; }
    virtual int32_t Len(String /*text*/) const { return 0; }
    virtual ScriptString Lowercase(String /*text*/) const { return {}; }
    virtual ScriptString LTrim(String /*text*/) const { return {}; }
    virtual ScriptString Mid(String /*text*/, int32_t /*start*/, int32_t /*count*/) const { return {}; }
    virtual ScriptString MidToEnd(String /*text*/, int32_t /*start*/) const { return {}; }
    virtual ScriptString NthField(String /*text*/, String /*separator*/, int32_t /*n*/) const { return {}; }
    virtual ScriptString Oct(int32_t /*number*/) const { return {}; }
    virtual ScriptString Replace(String /*source*/, String /*old*/, String /*replacement*/) const { return {}; }
    virtual ScriptString ReplaceAll(String /*source*/, String /*old*/, String /*replacement*/) const { return {}; }
    virtual ScriptString Right(String /*text*/, int32_t /*count*/) const { return {}; }
    virtual ScriptString RTrim(String /*text*/) const { return {}; }
    virtual ScriptString Str(double /*number*/) const { return {}; }
    virtual int32_t StrComp(String /*a*/, String /*b*/, int32_t /*mode*/) const { return 0; }
    virtual ScriptString StrReverse(String /*text*/) const { return {}; }
    virtual ScriptString Titlecase(String /*text*/) const { return {}; }
    virtual ScriptString Trim(String /*text*/) const { return {}; }
    virtual ScriptString Uppercase(String /*text*/) const { return {}; }
    virtual double Val(String /*text*/) const { return 0.0; }

protected:
    static constexpr int32_t kBinaryMode = 0;  // Of StrComp. Every other mode compares as text.
};
