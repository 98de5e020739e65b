'=== the bitwise operations, Abs and Sqrt keep every bit and sign
Print Str(BitwiseXor(-1, 0)) + " " + Str(BitwiseAnd(-1, 255)) + " " + Str(BitwiseOr(-256, 255)) ' expect: -1 255 -1
Print Hex(BitwiseXor(-2147483647 - 1, 1)) + " " + Hex(BitwiseAnd(-2, &h7FFFFFFF)) ' expect: 80000001 7FFFFFFE
Print Str(1 / Abs(-0.0)) + " " + Str(Abs(-1 / 0)) + " " + Str(Abs(0 / 0)) ' expect: -inf inf nan
Print Str(1 / Sqrt(-0.0)) + " " + Str(Sqrt(1 / 0)) + " " + Str(Sqrt(-1 / 0)) ' expect: -inf inf nan

'=== Max, Min and Atan2 take their arguments in order
Print Str(1 / Max(0.0, -0.0)) + " " + Str(1 / Max(-0.0, 0.0)) + " " + Str(1 / Min(0.0, -0.0)) ' expect: -inf inf -inf
Print Str(Max(0 / 0, 1)) + " " + Str(Min(1, 0 / 0)) ' expect: 1 nan
Print Str(Atan2(0, -1)) + " " + Str(Atan2(-1, -1)) + " " + Str(Atan2(-1, 0)) + " " + Str(Atan2(0, 0)) ' expect: 3.1415927 -2.3561945 -1.5707963 0

'=== a Single prints as the Double it widens to
Dim f As Single
f = 0.1
Print Str(f) + " " + CStr(-f) ' expect: 0.1 -0.1
f = 1 / 3
Print Str(f) + " " + Format(f, "#.##########") ' expect: 0.3333333 0.3333333433
f = 16777217
Print Str(f) + " " + CStr(f) ' expect: 1.677722e+07 1.677722e+07

'=== an empty target is found at the start, but InStrB without a start finds it nowhere
Print Str(InStr("abc", "")) + " " + Str(InStr(9, "abc", "")) + " " + Str(InStr(-3, "abc", "")) ' expect: 1 9 -3
Print Str(InStrB("abc", "")) + " " + Str(InStrB(9, "abc", "")) + " " + Str(InStr("", "")) ' expect: 0 9 0

'=== a range that reaches outside the text gives the part inside
Print "[" + Left("abc", -1) + "|" + Right("abc", 5) + "|" + Right("abc", -1) + "]" ' expect: [|abc|]
Print "[" + Mid("abcdef", -1, 3) + "|" + Mid("abcdef", 7, 2) + "|" + Mid("abcdef", -4) + "|" + Mid("abc", 2, -1) + "]"
' expect: [a||abcdef|]
Print "[" + Mid("abcdef", 5, 2147483647) + "|" + Mid("abcdef", -2147483647, 2147483647) + "]" ' expect: [ef|]

'=== Val reads radix digits into a 32-bit Integer and no other forms
Print Str(Val("&hFFFFFFFF")) + " " + Str(Val("&o37777777777")) + " " + StringValue(IntegerValue(Val("&h80000000")))
' expect: -1 -1 -2147483648
Print Str(Val("0x1A")) + " " + Str(Val("inf")) + " " + Str(Val("&h-1F")) ' expect: 0 0 31

'=== a Variant truncates toward zero, and only "true" and "1" are true
Dim v As Variant
v = -2.9
Print StringValue(v.IntegerValue) + " " + Hex(IntegerValue(v.ColorValue)) ' expect: -2 FFFFFFFE
v = 10000000000.0
Print StringValue(v.IntegerValue) + " " + v.StringValue ' expect: -2147483648 1.000000e+10
v = 0 / 0
Print StringValue(v.IntegerValue) + " " + StringValue(v.BooleanValue) + " " + v.StringValue ' expect: -2147483648 True nan
v = -0.0
Print StringValue(v.BooleanValue) + " " + v.StringValue ' expect: False 0
Print StringValue(BooleanValue("True")) + StringValue(BooleanValue("yes")) + StringValue(BooleanValue(" true"))
' expect: TrueFalseFalse
Print StringValue(BooleanValue("1.0")) + StringValue(BooleanValue("0")) ' expect: FalseFalse
