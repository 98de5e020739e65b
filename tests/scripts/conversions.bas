'=== numbers convert wherever one is wanted
Function Whole(d As Double) As Integer
  Return d
End Function
Function Half(n As Integer) As Double
  Return n / 2
End Function
Dim i As Integer
Dim a(2) As Integer
i = -2.9
a(1.9) = 2.9
Print Str(i) + " " + Str(a(1)) ' expect: -2 2
Print Str(Whole(7)) + " " + Str(Whole(7.5)) + " " + Str(Half(5.9)) ' expect: 7 7 2.5

'=== what does not fit an Integer becomes the smallest one
Dim i As Integer
i = 30000000000
Print StringValue(i) ' expect: -2147483648
i = 0 / 0
Print StringValue(i) ' expect: -2147483648
i = 2147483647.5
Print StringValue(i) ' expect: 2147483647

'=== a Single keeps 24 bits and computes as a Double
Dim f, g As Single
Dim d As Double
Dim i As Integer
f = 16777217
i = f
Print StringValue(i) ' expect: 16777216
Print Format(f + 1, "0") ' expect: 16777217
f = 0.1
d = f
Print StringValue(f = 0.1) + " " + StringValue(f = d) ' expect: False True
Print Format(d, "0.0000000000") ' expect: 0.1000000015
f = 2.75
g = -f
Print Str(g) + " " + Str(-g) + " " + Str(f * g) + " " + Str(f \ 1) ' expect: -2.75 2.75 -7.5625 2
f = Pow(10, 300)
Print StringValue(f = 1 / 0) ' expect: True

'=== Singles in routines, arrays, fields and Variants
Class Box
  before As Integer
  size As Single
  after As Integer
  Sub Grow()
    size = size + 0.25
  End Sub
End Class
Function Twice(f As Single) As Single
  Return f * 2
End Function
Function Zero() As Single
End Function
Sub Negate(ByRef f As Single)
  f = -f
End Sub
Dim f As Single
Dim a(1) As Single
Dim b As Box
Dim v As Variant
f = Twice(1.25) + Twice(1) + Zero()
Negate f
Print Str(f) ' expect: -4.5
a(0) = f
a(1) = 3
a.Append 0.5
Redim a(3)
Print Str(a(0)) + " " + Str(a(1)) + " " + Str(a.Pop) + " " + Str(a.Pop) ' expect: -4.5 3 0 0.5
b = New Box
b.size = 1.5
b.Grow
Print Str(b.before) + " " + Str(b.size) + " " + Str(b.after) ' expect: 0 1.75 0
v = f
Print Str(VarType(v)) + " " + v.StringValue ' expect: 5 -4.5
v = 0.75
f = v
Print Str(f) ' expect: 0.75

'=== Singles as counters, steps and selectors
Dim f, stride As Single
Dim d As Double
Dim s As String
stride = 0.5
For f = 0 To 1 Step stride
  s = s + " " + Str(f)
Next
For f = 1 DownTo 0.5 Step 0.25
  s = s + " " + Str(f)
Next
For d = 2 To 3 Step stride
  s = s + " " + Str(d)
Next
For f = 4.5 To 6
  s = s + " " + Str(f)
Next
Print Trim(s) ' expect: 0 0.5 1 1 0.75 0.5 2 2.5 3 4.5 5.5
Select Case stride
Case 0.5
  Print "half" ' expect: half
End Select

'=== a number is no String
Dim s As String
s = 1
' compile error: 2 at line 2

'=== a Boolean is no number
Dim i As Integer
i = True
' compile error: 2

'=== a number is no Color
Dim c As Color
c = &HFF0000
' compile error: 2

'=== a number is no condition, reported where the block ends
If 1 Then
  Print "a"
End If
' compile error: 2 at line 3

'=== a String is no loop condition
While "a"
Wend
' compile error: 2 at line 2

'=== a Sub has no value
Sub S()
End Sub
Dim i As Integer
i = S()
' compile error: 2

'=== a list is no value
Dim i As Integer
i = (1, 2)
' compile error: 2

'=== a String element is no number
Dim a(0) As String
Dim i As Integer
i = a(0)
' compile error: 2 at line 3

'=== a ByRef number is no object
Sub S(ByRef n As Integer)
  Dim o As Object
  o = n
End Sub
' compile error: 2 at line 3

'=== a number field is no condition
Class C
  n As Integer
End Class
Dim x As C
Do Until x.n
Loop
' compile error: 2

'=== a field keeps its class
Class Cat
End Class
Class Dog
  friend As Cat
End Class
Dim d As Dog
d = d.friend
' compile error: 2 at line 7

'=== an Object needs a cast to become a class
Class C
End Class
Dim o As Object
Dim x As C
x = o
' compile error: 2 at line 5

'=== a superclass needs a cast to become a subclass
Class Base
End Class
Class Derived
  Inherits Base
End Class
Dim d As Derived
d = New Base
' compile error: 2
