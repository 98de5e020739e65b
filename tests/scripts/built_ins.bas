'=== Print and Input
Print "" ' expect:
Print Input("name?") + "!" ' input: Ada
' expect: Ada!
Print "[" + Input("") + "]" ' input:
' expect: []

'=== mathematics
Print Str(Abs(-1.5)) + " " + Str(Ceil(1.25)) + " " + Str(Floor(-1.25)) ' expect: 1.5 2 -2
Print Str(Round(2.5)) + " " + Str(Round(-2.5)) + " " + Str(Round(1.25)) ' expect: 3 -2 1
Print Str(Max(1, 2)) + " " + Str(Min(1, 2)) + " " + Str(Pow(2, 10)) + " " + Str(Sqrt(6.25)) ' expect: 2 1 1024 2.5
Print Str(Exp(1)) + " " + Str(Log(10)) ' expect: 2.7182818 2.3025851
Print Str(Sin(1)) + " " + Str(Cos(1)) + " " + Str(Tan(1)) ' expect: 0.841471 0.5403023 1.5574077
Print Str(Asin(0.5)) + " " + Str(Acos(0.5)) ' expect: 0.5235988 1.0471976
Print Str(Atan(1)) + " " + Str(Atan2(1, 0)) ' expect: 0.7853982 1.5707963
Print Str(BitwiseAnd(12, 10)) + " " + Str(BitwiseOr(12, 10)) + " " + Str(BitwiseXor(12, 10)) ' expect: 8 14 6

'=== a domain error does not stop the run
Dim d As Double
d = Sqrt(-1)
Print StringValue(d = d) + " " + Str(Max(d, 1)) + " " + StringValue(Log(0) = -1 / 0) ' expect: False 1 True

'=== clocks and chance
Dim first, second As Double
first = Rnd
second = Rnd()
Print StringValue(first <> second And first >= 0 And first <= 1) ' expect: True
Print StringValue(Abs(Microseconds / 16000 - Ticks) < 1000) ' expect: True

'=== numbers and text
Print Str(-2.5) + " " + CStr(0.125) + " " + Str(1000001) ' expect: -2.5 0.125 1.000001e+06
Print Str(Val("1,5")) + " " + Str(CDbl("1,500.5")) + " " + Format(1234.5, "#,##0.00") ' expect: 1 1500.5 1,234.50
Print Bin(10) + " " + Oct(10) + " " + Hex(10) ' expect: 1010 12 A
Print Chr(65) + ChrB(66) + Str(Asc("C")) + Str(AscB("D")) ' expect: AB6768

'=== parts of strings
Const s = "abcdef"
Print Left(s, 2) + " " + Right(s, 2) + " " + Mid(s, 2, 3) + " " + Mid(s, 4) + " " + Str(Len(s)) ' expect: ab ef bcd def 6
Print LeftB(s, 2) + " " + RightB(s, 2) + " " + MidB(s, 2, 3) + " " + MidB(s, 4) + " " + Str(LenB(s))
' expect: ab ef bcd def 6
Print "[" + LTrim(" a ") + "][" + RTrim(" a ") + "][" + Trim(" a ") + "]" ' expect: [a ][ a][a]
Print NthField("a,b,c", ",", 2) + Str(CountFields("a,b,c", ",")) ' expect: b3

'=== searching and changing strings
Print Str(InStr("aBabAB", "ab")) + Str(InStr(4, "aBabAB", "ab")) ' expect: 15
Print Str(InStrB("aBabAB", "ab")) + Str(InStrB(4, "aBabAB", "ab")) ' expect: 30
Print Replace("aXbX", "x", "-") + " " + ReplaceAll("aXbX", "x", "-") ' expect: a-bX a-b-
Print Uppercase("aB") + Lowercase("aB") + " " + Titlecase("oNE tWO") + " " + StrReverse("abc") ' expect: ABab One Two cba
Print Str(StrComp("a", "B", 0)) + " " + Str(StrComp("a", "B", 1)) ' expect: 1 -1

'=== a built-in changes no argument
Dim s, t As String
s = "a" + "b"
t = s
Print Uppercase(s) + StrReverse(s) + Titlecase(s) + s + t ' expect: ABbaAbabab

'=== colours
Dim c As Color
c = RGB(51, 102, 204)
Print Str(Red(c)) + " " + Str(Green(c)) + " " + Str(Blue(c)) ' expect: 51 102 204
Print Str(Cyan(c)) + " " + Str(Magenta(c)) + " " + Str(Yellow(c)) ' expect: 0.8 0.6 0.2
Print Str(Hue(c)) + " " + Str(Saturation(c)) + " " + Str(Value(c)) ' expect: 0.6111111 0.75 0.8
Print Hex(IntegerValue(HSV(0.5, 1, 1))) + " " + Hex(IntegerValue(CMY(0, 1, 0.5))) ' expect: FFFF FF007F

'=== the second dimension of Ubound is not for scripts
Dim m(1, 2) As Integer
DebugPrint Ubound(m, 2)
' compile error: 9
