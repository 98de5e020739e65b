#pragma once

#include <cstdint>

// Every built-in: its number, identifier, name, signature and body. The numbers, the declarations and the dispatch are
// all derived from this list; only the dispatch looks at the last column.
//
// A signature is the result and the parameters: b Boolean, i Integer, d Double, s String, c Color, o Object, v Variant,
// a any array, h class handle, - nothing. A built-in without one is not declared, so only generated code calls it. A
// built-in without a body is decoded into an operation of the interpreter itself.
#define QUILLET_INTRINSICS(X)                                                      \
    X(1, Abs, "Abs", "d(d)", nullptr)                                              \
    X(2, Acos, "Acos", "d(d)", &numeric::Acos)                                     \
    X(3, Asc, "Asc", "i(s)", &CharStringOps::Asc)                                  \
    X(4, AscB, "AscB", "i(s)", &ByteStringOps::Asc)                                \
    X(5, Asin, "Asin", "d(d)", &numeric::Asin)                                     \
    X(6, Atan, "Atan", "d(d)", &numeric::Atan)                                     \
    X(7, Atan2, "Atan2", "d(dd)", &numeric::Atan2)                                 \
    X(8, Bin, "Bin", "s(i)", &ByteStringOps::Bin)                                  \
    X(9, BitwiseAnd, "BitwiseAnd", "i(ii)", nullptr)                               \
    X(10, BitwiseOr, "BitwiseOr", "i(ii)", nullptr)                                \
    X(11, BitwiseXor, "BitwiseXor", "i(ii)", nullptr)                              \
    X(12, CDbl, "CDbl", "d(s)", &CharStringOps::CDbl)                              \
    X(13, Ceil, "Ceil", "d(d)", &numeric::Ceil)                                    \
    X(14, Chr, "Chr", "s(i)", &CharStringOps::Chr)                                 \
    X(15, ChrB, "ChrB", "s(i)", &ByteStringOps::Chr)                               \
    X(16, Cos, "Cos", "d(d)", &numeric::Cos)                                       \
    X(17, CountFields, "CountFields", "i(ss)", &CharStringOps::CountFields)        \
    X(18, CStr, "CStr", "s(d)", &CharStringOps::Str)                               \
    X(19, Exp, "Exp", "d(d)", &numeric::Exp)                                       \
    X(20, Floor, "Floor", "d(d)", &numeric::Floor)                                 \
    X(21, Format, "Format", "s(ds)", &FormatWithSpec)                              \
    X(22, Hex, "Hex", "s(i)", &ByteStringOps::Hex)                                 \
    X(23, Input, "Input", "s(s)", &ScriptInput)                                    \
    X(24, InStrFrom, "InStr", "i(iss)", &CharStringOps::InStrFrom)                 \
    X(25, InStrBFrom, "InStrB", "i(iss)", &ByteStringOps::InStrFrom)               \
    X(26, InStr, "InStr", "i(ss)", &CharStringOps::InStr)                          \
    X(27, InStrB, "InStrB", "i(ss)", &ByteStringOps::InStr)                        \
    X(28, Left, "Left", "s(si)", &CharStringOps::Left)                             \
    X(29, LeftB, "LeftB", "s(si)", &ByteStringOps::Left)                           \
    X(30, Len, "Len", "i(s)", &CharStringOps::Len)                                 \
    X(31, LenB, "LenB", "i(s)", &ByteStringOps::Len)                               \
    X(32, Log, "Log", "d(d)", &numeric::Log)                                       \
    X(33, Lowercase, "Lowercase", "s(s)", &CharStringOps::Lowercase)               \
    X(34, LTrim, "LTrim", "s(s)", &CharStringOps::LTrim)                           \
    X(35, Max, "Max", "d(dd)", &numeric::Max)                                      \
    X(36, Microseconds, "Microseconds", "d()", &MicrosecondsNow)                   \
    X(37, Mid, "Mid", "s(sii)", &CharStringOps::Mid)                               \
    X(38, MidB, "MidB", "s(sii)", &ByteStringOps::Mid)                             \
    X(39, MidToEnd, "Mid", "s(si)", &CharStringOps::MidToEnd)                      \
    X(40, MidBToEnd, "MidB", "s(si)", &ByteStringOps::MidToEnd)                    \
    X(41, Min, "Min", "d(dd)", &numeric::Min)                                      \
    X(42, NthField, "NthField", "s(ssi)", &CharStringOps::NthField)                \
    X(43, Oct, "Oct", "s(i)", &ByteStringOps::Oct)                                 \
    X(44, Pow, "Pow", "d(dd)", &numeric::Pow)                                      \
    X(45, Print, "Print", "-(s)", &ScriptPrint)                                    \
    X(46, Replace, "Replace", "s(sss)", &CharStringOps::Replace)                   \
    X(47, ReplaceAll, "ReplaceAll", "s(sss)", &CharStringOps::ReplaceAll)          \
    X(48, Right, "Right", "s(si)", &CharStringOps::Right)                          \
    X(49, RightB, "RightB", "s(si)", &ByteStringOps::Right)                        \
    X(50, Rnd, "Rnd", "d()", &NextRandom)                                          \
    X(51, Round, "Round", "d(d)", &numeric::Round)                                 \
    X(52, RTrim, "RTrim", "s(s)", &CharStringOps::RTrim)                           \
    X(53, Sin, "Sin", "d(d)", &numeric::Sin)                                       \
    X(54, Sqrt, "Sqrt", "d(d)", nullptr)                                           \
    X(55, Str, "Str", "s(d)", &CharStringOps::Str)                                 \
    X(56, StrComp, "StrComp", "i(ssi)", &CharStringOps::StrComp)                   \
    X(57, StrReverse, "StrReverse", "s(s)", &ByteStringOps::StrReverse)            \
    X(58, Tan, "Tan", "d(d)", &numeric::Tan)                                       \
    X(59, Ticks, "Ticks", "i()", &GetTicks)                                        \
    X(60, Titlecase, "Titlecase", "s(s)", &CharStringOps::Titlecase)               \
    X(61, Trim, "Trim", "s(s)", &CharStringOps::Trim)                              \
    X(62, Ubound, "Ubound", "i(a)", nullptr)                                       \
    X(63, UboundOfDimension, "Ubound", "", &UboundOfDimension)                     \
    X(64, Uppercase, "Uppercase", "s(s)", &CharStringOps::Uppercase)               \
    X(65, Val, "Val", "d(s)", &CharStringOps::Val)                                 \
    X(66, VarType, "VarType", "i(v)", &variant::Type)                              \
    X(67, Blue, "Blue", "i(c)", &colors::Blue)                                     \
    X(68, Green, "Green", "i(c)", &colors::Green)                                  \
    X(69, Red, "Red", "i(c)", &colors::Red)                                        \
    X(70, Hue, "Hue", "d(c)", &colors::Hue)                                        \
    X(71, Saturation, "Saturation", "d(c)", &colors::Saturation)                   \
    X(72, Value, "Value", "d(c)", &colors::Value)                                  \
    X(73, Cyan, "Cyan", "d(c)", &colors::Cyan)                                     \
    X(74, Magenta, "Magenta", "d(c)", &colors::Magenta)                            \
    X(75, Yellow, "Yellow", "d(c)", &colors::Yellow)                               \
    X(76, Rgb, "RGB", "c(iii)", &colors::FromRgb)                                  \
    X(77, Hsv, "HSV", "c(ddd)", &colors::ColorFromHsv)                             \
    X(78, Cmy, "CMY", "c(ddd)", &colors::FromCmy)                                  \
    X(79, CompareStrings, ".__CompareStrings", "", &CharStringOps::CompareStrings) \
    X(80, CombineStrings, ".__CombineStrings", "", nullptr)                        \
    X(81, LockString, ".__LockString", "", nullptr)                                \
    X(82, UnlockString, ".__UnlockString", "", nullptr)                            \
    X(83, LockUnlockStrings, ".__LockUnlockStrings", "", nullptr)                  \
    X(84, CreateLiteral, ".__CreateLiteral", "", nullptr)                          \
    X(85, LockObject, ".__LockObject", "", nullptr)                                \
    X(86, UnlockObject, ".__UnlockObject", "", nullptr)                            \
    X(87, LockUnlockObjects, ".__LockUnlockObjects", "", nullptr)                  \
    X(88, CreateObject, ".__CreateObject", "", nullptr)                            \
    X(89, CreateClass, ".__CreateClass", "", &CreateClass)                         \
    X(90, CreateVTable, ".__CreateVTable", "", &CreateVTable)                      \
    X(91, IsA, "IsA", "", &IsA)                                                    \
    X(92, Typecast, ".__Typecast", "", &Typecast)                                  \
    X(93, VariantLookup, "Variant.__Lookup", "h()", &GetVariantClass)              \
    X(94, Type, "Type", "i(v)", &variant::Type)                                    \
    X(95, IsNumeric, "IsNumeric", "b(v)", &variant::IsNumeric)                     \
    X(96, IsNull, "IsNull", "b(v)", &variant::IsNull)                              \
    X(97, Hash, "Hash", "i(v)", &variant::Hash)                                    \
    X(98, Equals, "Equals", "b(vv)", &variant::Equals)                             \
    X(99, IntegerValue, "IntegerValue", "i(v)", &variant::IntegerValue)            \
    X(100, ColorValue, "ColorValue", "c(v)", &variant::ColorValue)                 \
    X(101, DoubleValue, "DoubleValue", "d(v)", &variant::DoubleValue)              \
    X(102, ObjectValue, "ObjectValue", "o(v)", &variant::ObjectValue)              \
    X(103, StringValue, "StringValue", "s(v)", &variant::StringValue)              \
    X(104, BooleanValue, "BooleanValue", "b(v)", &variant::BooleanValue)           \
    X(105, VariantFromInteger, ".__VariantFromInteger", "", &variant::FromInteger) \
    X(106, VariantFromColor, ".__VariantFromColor", "", &variant::FromColor)       \
    X(107, VariantFromDouble, ".__VariantFromDouble", "", &variant::FromDouble)    \
    X(108, VariantFromObject, ".__VariantFromObject", "", &variant::FromObject)    \
    X(109, VariantFromString, ".__VariantFromString", "", &variant::FromString)    \
    X(110, VariantFromBoolean, ".__VariantFromBoolean", "", &variant::FromBoolean) \
    X(111, Yield, ".__Yield", "", nullptr)                                         \
    X(112, CreateArray, ".__CreateArray", "", &CreateArray)                        \
    X(113, DisposeArray, ".__DisposeArray", "", &DisposeArray)                     \
    X(114, SwapArrays, ".__SwapArrays", "", &SwapArrays)                           \
    X(115, FindArrayElement, ".__FindArrayElement", "", &FindArrayElement)         \
    X(116, RemoveElement, ".__RemoveElement", "", &RemoveElement)                  \
    X(117, InsertElement, ".__InsertElement", "", &InsertElement)                  \
    X(118, RaiseNilObjEx, ".__RaiseNilObjEx", "", nullptr)

enum class IntrinsicId : int32_t {
#define X(number, id, name, signature, body) id = number,
    QUILLET_INTRINSICS(X)
#undef X
};

// Routines that the runtime provides and that generated code calls by name, as it calls its own.
inline constexpr const char* kSortArrayRoutine = ".__SortArray";      // (array, element kind)
inline constexpr const char* kResizeArrayRoutine = ".__ResizeArray";  // (array, bounds...) -> the elements dropped
