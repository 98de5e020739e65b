'=== variables start empty
Dim i As Integer, f As Single, d As Double, b As Boolean, s As String, c As Color, o As Object
Print Str(i) + Str(f) + Str(d) + Str(Red(c)) ' expect: 0000
Print StringValue(b) + " " + StringValue(o IsA Object) ' expect: False False
Print "[" + s + "]" ' expect: []

'=== names in one Dim share the type and not the storage
Dim a, b As Double, m(1) As Integer, s, t As String, last As Integer
a = 1.5
b = 2.25
m(1) = 3
s = "s"
t = "t"
last = 4
Print Str(a) + " " + Str(b) + " " + Str(m(1)) + s + t + Str(last) ' expect: 1.5 2.25 3st4

'=== only declarations
Dim a(3) As String
Sub Unused()
  Print "never"
End Sub

'=== constants of every form
Const whole = 7
Const debt = -5
Const half = 0.5
Const dip = -2.5
Const text = "word"
Const yes = True
Const no = False
Dim i As Integer
Dim s As String
Print Str(whole + debt) + " " + Str(half + dip) ' expect: 2 -2
Print Str(VarType(debt)) + Str(VarType(dip)) ' expect: 25
For i = 1 To 3
  s = text
  s = s + text
Next
Print s + text ' expect: wordwordword
Print StringValue(yes And Not no) ' expect: True

'=== the first constant of a name wins and arguments are dropped
Const k = 1
Const k = 2
Sub Local()
  Const k = -3
  Print Str(k)
End Sub
Local ' expect: -3
Print Str(k) ' expect: 1
Print Str(k(5, 6)) ' expect: 1

'=== a variable hides a constant, however near
Dim k As Integer
Sub S()
  Const k = 1
  Print Str(k)
End Sub
k = 9
S ' expect: 9
Print Str(k) ' expect: 9

'=== a constant in a routine does not clear a parameter of its name
Sub S(k As String)
  Const k = 1
  Print k
End Sub
S "kept" ' expect: kept

'=== a constant that names a variable reads as that variable
Dim n As Integer
Dim s As String
Const number = n
Const text = s
n = 3
s = "now"
Print Str(number) + text ' expect: 3now

'=== a constant cannot name a constant
Const a = 1
Const b = a
' compile error: 11 at line 2

'=== a constant cannot be assigned
Const k = 1
k = 2
' compile error: 11 at line 2

'=== locals and parameters hide globals
Dim a, b As Integer
Sub S(a As String)
  Dim b As Double
  b = 0.5
  Print a + Str(b)
End Sub
a = 1
b = 2
S "x" ' expect: x0.5
Print Str(a) + Str(b) ' expect: 12

'=== an array or array parameter does not retype the variable it hides
Dim a As Double
Dim b As String
Sub S(a() As Integer)
  Print Str(a(1))
End Sub
Sub T()
  Dim b(1) As Integer
  b(1) = 4
  S b
End Sub
a = 1.5
b = "text"
T ' expect: 4
Print Str(a) + b ' expect: 1.5text

'=== a class name does not retype a variable of that name
Class Shape
End Class
Class Pen
  width As Integer
End Class
Dim shape As Double
Dim s As Shape
Dim pen As Pen
shape = 2.5
s = New Shape
pen = New Pen
pen.width = 3
Print StringValue(s IsA Shape) ' expect: True
Print Str(shape * pen.width) ' expect: 7.5

'=== a variable hides a built-in
Dim len As Integer
Print Str(Len("abc"))
' compile error: 16 at line 1
' compile error: 2 at line 1

'=== a global is unknown above its Dim
Sub S()
  Print Str(late)
End Sub
Dim late As Integer
' compile error: 11 at line 1

'=== a local is unknown outside its routine
Sub S()
  Dim n As Integer
End Sub
n = 1
' compile error: 11 at line 4

'=== every repeated name is reported until the first expression
Dim a As Integer
Dim A As Integer
Dim b As Integer, b(1) As Integer
Dim c As Missing
Print Str(1)
Print Str(unknown)
' compile error: 22 at line 1
' compile error: 22 at line 2
' compile error: 11 at line 3

'=== a local may not repeat a parameter
Sub S(a As Integer)
  Dim a As Integer
End Sub
' compile error: 22 at line 1

'=== a name alone is a statement that does nothing
Dim x As Integer
Const k = 1
Sub S()
  k
  Print "in"
End Sub
x
S ' expect: in
If True Then
  x
End If
Print "out" ' expect: out

'=== DebugPrint evaluates and shows nothing
Function Noisy() As String
  Print "called"
  Return "hidden"
End Function
DebugPrint Noisy() ' expect: called
DebugPrint 1
