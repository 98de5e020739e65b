'=== precedence and associativity
Print Str(2 + 3 * 4) + " " + Str((2 + 3) * 4) ' expect: 14 20
Print Str(10 - 3 - 2) + " " + Str(24 / 4 / 2) ' expect: 5 3
Print Str(7 \ 2 * 2) + " " + Str(2 * 7 Mod 4) + " " + Str(1 + 7 Mod 4) ' expect: 6 2 4
Print Str(-2 + 5) + " " + Str(2 - -3) + " " + Str(- - 4) ' expect: 3 5 4
Print StringValue(1 + 1 < 3 = True) ' expect: True
Print StringValue(True Or True And False) ' expect: False
Print StringValue(Not False And False) ' expect: False
Print StringValue(Not 1 IsA Object) ' expect: True

'=== Not binds tighter than a comparison
Print StringValue(Not 1 = 2)
' compile error: 13 at line 0

'=== division
Print Str(7 / 2) + " " + Str(7 \ 2) + " " + Str(-7 \ 2) + " " + Str(7.9 \ 2.9) ' expect: 3.5 3 -3 3
Print Str(-7 Mod 2) + " " + Str(7 Mod -2) + " " + Str(7.9 Mod 4.9) ' expect: -1 1 3
Print Str(VarType(4 / 2)) + Str(VarType(4.0 \ 2)) + Str(VarType(1 + 1.0)) ' expect: 525

'=== Integers wrap
Dim least, minusOne As Integer
least = 2147483647 + 1
minusOne = -1
Print StringValue(least) ' expect: -2147483648
Print StringValue(least - 1) ' expect: 2147483647
Print StringValue(-least) ' expect: -2147483648
Print StringValue(65537 * 65537) ' expect: 131073
Print StringValue(least \ minusOne) ' expect: -2147483648
Print StringValue(least Mod minusOne) ' expect: 0
Print StringValue(least \ &HFFFFFFFF) + " " + StringValue(least Mod &HFFFFFFFF) ' expect: -2147483648 0

'=== Integer division by zero
Dim n As Integer
Print "before" ' expect: before
n = 1 \ n
Print "after"
' runtime error: RuntimeException at line 3

'=== Mod by a fraction that truncates to zero
Print Str(1 Mod 0.5)
' runtime error: RuntimeException at line 0

'=== every comparison, as a value and as a condition
Function Digit(b As Boolean) As String
  Return Str(IntegerValue(b))
End Function
Sub Integers(a As Integer, b As Integer)
  Dim s As String
  If a = b Then
    s = s + "="
  End If
  If a <> b Then
    s = s + "!"
  End If
  If a < b Then
    s = s + "<"
  End If
  If a <= b Then
    s = s + "["
  End If
  If a > b Then
    s = s + ">"
  End If
  If a >= b Then
    s = s + "]"
  End If
  Print Digit(a = b) + Digit(a <> b) + Digit(a < b) + Digit(a <= b) + Digit(a > b) + Digit(a >= b) + s
End Sub
Sub Doubles(a As Double, b As Double)
  Dim s As String
  If a = b Then
    s = s + "="
  End If
  If a <> b Then
    s = s + "!"
  End If
  If a < b Then
    s = s + "<"
  End If
  If a <= b Then
    s = s + "["
  End If
  If a > b Then
    s = s + ">"
  End If
  If a >= b Then
    s = s + "]"
  End If
  Print Digit(a = b) + Digit(a <> b) + Digit(a < b) + Digit(a <= b) + Digit(a > b) + Digit(a >= b) + s
End Sub
Sub Strings(a As String, b As String)
  Print Digit(a = b) + Digit(a <> b) + Digit(a < b) + Digit(a <= b) + Digit(a > b) + Digit(a >= b)
End Sub
Integers -1, 1 ' expect: 011100!<[
Integers 1, 1 ' expect: 100101=[]
Integers 1, -1 ' expect: 010011!>]
Doubles 1.25, 1.5 ' expect: 011100!<[
Doubles 0, -0.0 ' expect: 100101=[]
Doubles 1 / 0, 1 ' expect: 010011!>]
Doubles 0 / 0, 1 ' expect: 010000!
Strings "apple", "Banana" ' expect: 011100
Strings "abc", "ABC" ' expect: 100101
Strings "a", "" ' expect: 010011
Print Digit(True = False) + Digit(True <> False) + Digit(1 = 1.0) ' expect: 011

'=== a NaN ends no loop by being greater or less
Dim d As Double
Dim n As Integer
d = Sqrt(-1)
While d < 1
  Print "never"
Wend
Do
  n = n + 1
  If n = 3 Then
    Exit
  End If
Loop Until d >= 1
Print Str(n) ' expect: 3

'=== And and Or stop early
Dim calls As String
Function Is(tag As String, b As Boolean) As Boolean
  calls = calls + tag
  Return b
End Function
Sub Show(b As Boolean)
  Print calls + " " + StringValue(b)
  calls = ""
End Sub
Show Is("a", False) And Is("b", True) ' expect: a False
Show Is("a", True) And Is("b", False) ' expect: ab False
Show Is("a", True) And Is("b", True) ' expect: ab True
Show Is("a", True) Or Is("b", False) ' expect: a True
Show Is("a", False) Or Is("b", True) ' expect: ab True
Show Is("a", False) Or Is("b", False) ' expect: ab False
Show Is("a", False) And Is("b", True) Or Is("c", True) ' expect: ac True
Show Is("a", True) And (Is("b", True) Or Is("c", True)) ' expect: ab True

'=== greater-than evaluates numbers right to left
Dim calls As String
Function N(tag As String) As Integer
  calls = calls + tag
  Return 1
End Function
Function S(tag As String) As String
  calls = calls + tag
  Return tag
End Function
DebugPrint N("a") < N("b")
DebugPrint N("c") > N("d")
DebugPrint N("e") >= N("f")
DebugPrint S("g") > S("h")
DebugPrint N("i") - N("j")
Print calls ' expect: abdcfeghij

'=== a plain variable is read when the operator runs, anything else in its turn
Dim n As Integer
Dim a(0) As Integer
Function Bump() As Integer
  n = n + 10
  a(0) = a(0) + 10
  Return 1
End Function
Print Str(n + Bump()) ' expect: 11
Print Str(a(0) + Bump()) ' expect: 11
Print Str(n + 0 + Bump()) ' expect: 21

'=== joining strings changes no operand
Dim s, t, empty As String
Dim i As Integer
s = "a" + Str(1)
t = s
s = s + "b"
Print s + " " + t ' expect: a1b a1
s = s
s = empty + s + empty
For i = 1 To 2
  t = s
  s = s + s
Next
Print s + " " + t ' expect: a1ba1ba1ba1b a1ba1b

'=== minus and Not read through references
Sub Show(ByRef n As Integer, ByRef b As Boolean)
  Print Str(-n) + StringValue(Not b)
End Sub
Dim d(0) As Double
Dim flags(0) As Boolean
Dim n As Integer
Dim b As Boolean
n = 2
d(0) = 1.5
Show n, b ' expect: -2True
Print Str(-d(0)) + StringValue(Not flags(0) And Not Not True) ' expect: -1.5True

'=== IsA of something that is no object is False and evaluates nothing
Class C
End Class
Function Noisy() As Integer
  Print "never"
End Function
Print StringValue(Noisy() IsA C) + StringValue("a" IsA Object) ' expect: FalseFalse

'=== And refuses a reference
Dim flags(0) As Boolean
Print StringValue(flags(0) And True)
' compile error: 13 at line 1

'=== Or refuses a ByRef parameter
Sub S(ByRef b As Boolean)
  b = False Or b
End Sub
' compile error: 13 at line 2

'=== And is not bitwise
DebugPrint 1 And 2
' compile error: 13
' compile error: 13

'=== a String and a number do not add
Print "a" + 1
' compile error: 2 at line 1

'=== Strings do not subtract
DebugPrint "a" - "b"
' compile error: 12 at line 1

'=== Strings do not divide
DebugPrint "a" / "b"
' compile error: 2
' compile error: 2

'=== Booleans have no order
DebugPrint True < False
' compile error: 12 at line 1

'=== Colors do not compare
Dim c As Color
DebugPrint c = c
' compile error: 12 at line 2

'=== objects do not compare
Dim o As Object
DebugPrint o <> o
' compile error: 12 at line 2

'=== an array is no operand
Dim a(1) As Integer
DebugPrint a + 1
' compile error: 2

'=== a String has no negative
DebugPrint -"a"
' compile error: 12 at line 1

'=== IsA of an unknown class
Dim o As Object
DebugPrint o IsA Missing
' compile error: 11 at line 1
' compile error: 11 at line 1

'=== equality agrees with the order of strings
Dim texts(9) As String, a, b As String, disagreements As Integer
texts(1) = "a"
texts(2) = "A"
texts(3) = "ab"
texts(4) = "a-b"
texts(5) = "a" + Chr(0)
texts(6) = "a" + Chr(0) + "b"
texts(7) = "stra" + Chr(223) + "e"
texts(8) = "STRASSE"
texts(9) = "a1"
For Each a In texts
  For Each b In texts
    If Not (a = b) <> (a < b Or a > b) Then
      disagreements = disagreements + 1
    End If
  Next
Next
Print Str(disagreements) ' expect: 0

'=== a string that is extended in place is not seen half done
Dim s, kept As String
Function Current() As String
  Return s
End Function
Sub Extend(ByRef same As String)
  s = s + "-" + same
End Sub
s = "a" + Str(1)
kept = s
s = s + "b" + "c"
s = s + "d" + Current
s = s + "e" + s
Print kept + " " + s ' expect: a1 a1bcda1bcea1bcda1bc
s = Left(s, 2)
Extend s
s = s + s
Print s ' expect: a1-a1a1-a1
