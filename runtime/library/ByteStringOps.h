/*
 * Declares the variant of the string functions that treats one byte as one character, along with
 * the shared object through which it is used. The class adds no data of its own to StringOps and
 * its methods are const, so one object can serve all callers.
 */
#pragma once

#include "runtime/library/StringOps.h"

// Strings as plain bytes: searches are exact, and letters and white space are those of ASCII.
class ByteStringOps final : public StringOps {
public:
    int32_t Asc(String text) const override;
    ScriptString Bin(int32_t number) const override;
    // Reads exactly what Val reads; no locale separators are considered.
    double CDbl(String text) const override;
    ScriptString Chr(int32_t code) const override;
    int32_t CountFields(String text, String separator) const override;
    ScriptString CStr(double number) const override;
    ScriptString Hex(int32_t number) const override;
    // Positions count from 1, and 0 means that the target was not found.
    int32_t InStrFrom(int32_t start, String source, String target) const override;
    int32_t InStr(String source, String target) const override;
    ScriptString Left(String text, int32_t count) const override;
    int32_t Len(String text) const override;
    ScriptString Lowercase(String text) const override;
    ScriptString LTrim(String text) const override;
    ScriptString Mid(String text, int32_t start, int32_t count) const override;
    ScriptString MidToEnd(String text, int32_t start) const override;
    ScriptString NthField(String text, String separator, int32_t n) const override;
    ScriptString Oct(int32_t number) const override;
    ScriptString Replace(String source, String old, String replacement) const override;
    ScriptString ReplaceAll(String source, String old, String replacement) const override;
    ScriptString Right(String text, int32_t count) const override;
    ScriptString RTrim(String text) const override;
    ScriptString Str(double number) const override;
    // Gives -1, 0 or 1. Any mode other than kBinaryMode compares as text.
    int32_t StrComp(String a, String b, int32_t mode) const override;
    ScriptString StrReverse(String text) const override;
    ScriptString Titlecase(String text) const override;
    ScriptString Trim(String text) const override;
    ScriptString Uppercase(String text) const override;
    double Val(String text) const override;
};

// The object is built at the first call, and the language makes sure that this happens once even
// with several threads.
inline const ByteStringOps& GetByteStringOps() {
    static const ByteStringOps ops;
    return ops;
}
