'=== every type is boxed with its tag
Class C
End Class
Sub Show(v As Variant)
  Print Str(VarType(v)) + " " + Str(v.Type) + " " + StringValue(v.IsNumeric) + " " + StringValue(IsNull(v))
End Sub
Dim unset As Variant
Dim none As Object
Show 1 ' expect: 2 2 True False
Show 1.5 ' expect: 5 5 True False
Show "1" ' expect: 8 8 False False
Show New C ' expect: 9 9 False False
Show none ' expect: 9 9 False False
Show True ' expect: 11 11 False False
Show RGB(1, 2, 3) ' expect: 16 16 False False
Show unset ' expect: 1 1 False True
Show New Variant ' expect: 0 0 False False

'=== a Variant converts to whatever is wanted
Sub Show(v As Variant)
  Dim i As Integer, d As Double, b As Boolean, s As String, c As Color
  i = v
  d = v
  b = v
  s = v
  c = v
  Print Str(i) + " " + Str(d) + " " + StringValue(b) + " [" + s + "] " + Hex(IntegerValue(c))
End Sub
Dim unset As Variant
Show 255 ' expect: 255 255 True [255] FF
Show 0 ' expect: 0 0 False [0] 0
Show 2.75 ' expect: 2 2.75 True [2.75] 2
Show "17.5 apples" ' expect: 17 17.5 False [17.5 apples] 11
Show "TRUE" ' expect: 0 0 True [TRUE] 0
Show "1" ' expect: 1 1 True [1] 1
Show True ' expect: 1 1 True [True] FFFFFF
Show RGB(0, 1, 2) ' expect: 258 258 True [258] 102
Show unset ' expect: 0 0 False [] 0

'=== accessors by name
Dim v As Variant
v = "66.5"
Print Str(v.IntegerValue) + " " + Str(v.DoubleValue) + " " + Str(Blue(v.ColorValue)) ' expect: 66 66.5 66
Print v.StringValue + " " + StringValue(v.BooleanValue) ' expect: 66.5 False

'=== a Variant as argument, index, condition and result
Function Boxed(n As Integer) As Variant
  Return n
End Function
Function Unboxed(v As Variant) As String
  Return v
End Function
Dim v As Variant
Dim a(2) As String
v = 2
a(v) = Boxed(7)
Print a(2) + Unboxed(8) + Str(Abs(v)) ' expect: 782
Print v ' expect: 2
While v
  If v Then
    v = v.IntegerValue - 1
  End If
Wend
Print v ' expect: 0
Print Str(Boxed(7) / Boxed(2)) + " " + Str(Boxed(7) Mod Boxed(4)) ' expect: 3.5 3

'=== Variant fields and ByRef parameters stay Variants
Class Cell
  content As Variant
End Class
Sub Increase(ByRef v As Variant)
  Dim n As Integer
  n = v
  v = n + 1
End Sub
Dim c As Cell
Dim v, w As Variant
Dim n As Integer
c = New Cell
c.content = 4
v = c.content
w = v
Increase v
n = c.content
Print Str(VarType(c.content)) + " " + Str(n) ' expect: 2 4
Print v.StringValue + w.StringValue + c.content.StringValue ' expect: 544

'=== a boxed object comes back through Object or a cast
Class C
  n As Integer
End Class
Dim x As C
Dim o As Object
Dim v As Variant
x = New C
x.n = 5
v = x
o = v
Print Str(C(o).n) + Str(C(v).n) + Str(C(v.ObjectValue).n) ' expect: 555
Print StringValue(v IsA C) + " " + StringValue(v IsA Variant) ' expect: False True

'=== Equals and Hash
Dim a, b As Variant
Print StringValue(Equals("abc", "ABC")) + " " + StringValue(Equals(5, 5)) ' expect: True True
Print StringValue(Equals(5, 5.0)) + " " + StringValue(Equals(1, True)) ' expect: False False
Print StringValue(Equals(0.0, -0.0)) + " " + StringValue(Equals(5, 6)) ' expect: False False
Print StringValue(a.Equals(b)) + " " + StringValue(a.Equals(0)) ' expect: True False
Print Str(Hash("ab")) + " " + Str(Hash("AB")) + " " + Str(Hash(1)) + " " + Str(a.Hash) ' expect: 326 326 65536 0
Print Hex(Hash(1.0)) + " " + Hex(Hash(-2)) + " " + Str(Hash(Chr(255))) ' expect: 3FF00000 FFFFFFFF -1

'=== Equals tells whether two objects are the same
Class C
End Class
Dim a, b As C
a = New C
b = a
Print StringValue(Equals(a, b)) + " " + StringValue(Equals(a, New C)) ' expect: True False

'=== an object is no number
Class C
End Class
Dim v As Variant
v = New C
Print Str(v)
' runtime error: RuntimeException at line 4

'=== a number is no object
Dim v As Variant
Dim o As Object
v = 1
o = v
' runtime error: RuntimeException at line 4

'=== a Variant that was never filled converts to nothing
Print New Variant
' runtime error: RuntimeException

'=== a Variant needs a cast to become a class
Class C
End Class
Dim v As Variant
Dim x As C
x = v
' compile error: 2

'=== a Variant and a number do not add
Dim v As Variant
DebugPrint v + 1
' compile error: 2

'=== Variants do not compare
Dim v As Variant
DebugPrint v = v
' compile error: 12

'=== an array of Variants is an array of objects
Dim a(1) As Variant
a(0) = 5
' compile error: 2
' compile error: ...
