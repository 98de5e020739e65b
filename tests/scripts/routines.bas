'=== the forms of a call
Sub Three(a As Integer, ByVal b As String, c As Double)
  Print Str(a) + b + Str(c)
End Sub
Sub None()
  Print "none"
End Sub
Function Seven() As Integer
  Return 7
End Function
Three 1, "-", 2.5 ' expect: 1-2.5
Three(1, "-", 2) ' expect: 1-2
Three (1, "-"), 3 ' expect: 1-3
Three 1, ("-", 4) ' expect: 1-4
Three (1 + 1) * 2, "-", Seven ' expect: 4-7
None ' expect: none
None() ' expect: none

'=== routines may be used above their definition and recurse
Function Even(n As Integer) As Boolean
  If n = 0 Then
    Return True
  End If
  Return Odd(n - 1)
End Function
Function Odd(n As Integer) As Boolean
  Return n <> 0 And Even(n - 1)
End Function
Function Fib(n As Integer) As Integer
  If n < 2 Then
    Return n
  End If
  Return Fib(n - 1) + Fib(n - 2)
End Function
Print StringValue(Even(10)) + " " + Str(Fib(15)) ' expect: True 610

'=== every call has fresh locals
Function Nest(depth As Integer) As String
  Dim s As String, d As Double, a(0) As Integer
  s = s + Str(depth)
  d = d + depth
  a(0) = a(0) + depth
  If depth = 0 Then
    Return "."
  End If
  Return s + Nest(depth - 1) + Str(d + a(0))
End Function
Print Nest(2) + " " + Nest(2) ' expect: 21.24 21.24

'=== arguments are computed in order and variables are read last
Dim n As Integer
Function Bump() As Integer
  n = n + 1
  Return n
End Function
Function Join(a As Integer, b As Integer, c As Integer) As Integer
  Return a * 100 + b * 10 + c
End Function
Print Str(Join(Bump(), Join(0, 0, Bump()), Bump())) ' expect: 123
Print Str(Join(n, n + 0, Bump())) ' expect: 434

'=== a Function that runs off its end gives an empty value
Function Number(give As Boolean) As Double
  If give Then
    Return 1.5
  End If
End Function
Function Text(give As Boolean) As String
  If give Then
    Return "text"
  End If
End Function
Function Thing(give As Boolean) As Variant
  If give Then
    Return 1
  End If
End Function
Dim i As Integer
For i = 1 To 2
  Print Str(Number(i = 1)) + "[" + Text(i = 1) + "]" + StringValue(IsNull(Thing(i = 1)))
Next
' expect: 1.5[text]False
' expect: 0[]True

'=== ByRef changes the variable and ByVal a copy
Class C
End Class
Sub Change(ByRef i As Integer, ByRef d As Double, ByRef b As Boolean, ByRef s As String, ByRef k As Color, ByRef x As C)
  i = i + 1
  d = d + 0.5
  b = Not b
  s = s + "s"
  k = RGB(Red(k) + 9, 0, 0)
  x = New C
End Sub
Sub Keep(i As Integer, ByVal s As String)
  i = 100
  s = "lost"
End Sub
Dim i As Integer, d As Double, b As Boolean, s As String, k As Color, x As C
Change i, d, b, s, k, x
Keep i, s
Print Str(i) + " " + Str(d) + " " + StringValue(b) + " " + s + " " + Str(Red(k)) ' expect: 1 0.5 True s 9
Print StringValue(x IsA C) ' expect: True

'=== ByRef is passed on, aliases, and ignores parentheses
Sub Bump(ByRef n As Integer)
  n = n + 1
End Sub
Sub Both(ByRef a As Integer, ByRef b As Integer)
  Bump a
  Bump (b)
  a = a * b
End Sub
Sub Descend(ByRef total As Integer, depth As Integer)
  Dim own As Integer
  If depth > 0 Then
    Descend own, depth - 1
    total = own + 1
  End If
End Sub
Dim n As Integer
n = 1
Both n, n
Print Str(n) ' expect: 9
Descend n, 5000
Print Str(n) ' expect: 5000

'=== a ByRef object has members and a class
Class C
  n As Integer
  Function Twice() As Integer
    Return n * 2
  End Function
End Class
Function Peek(x As C) As Integer
  Return x.n
End Function
Sub Use(ByRef x As C)
  Dim same As C
  x.n = 4
  same = x
  Print Str(x.n) + Str(x.Twice) + Str(Peek(x)) + Str(same.n) + StringValue(x IsA C)
End Sub
Dim y As C
y = New C
Use y ' expect: 4844True

'=== overloads differ in count, type, class and element type
Class Cat
End Class
Class Dog
End Class
Function F() As String
  Return "none "
End Function
Function F(n As Integer) As String
  Return "number "
End Function
Function F(s As String) As String
  Return "text "
End Function
Function F(b As Boolean, k As Color) As String
  Return "two "
End Function
Function F(x As Cat) As String
  Return "cat "
End Function
Function F(x As Dog) As String
  Return "dog "
End Function
Function F(x As Object) As String
  Return "object "
End Function
Function F(a() As Integer) As String
  Return "numbers "
End Function
Function F(a() As String) As String
  Return "texts"
End Function
Dim numbers(0) As Integer, texts(0) As String, o As Object
Print F() + F(1.5) + F("a") + F(True, RGB(0, 0, 0)) + F(New Cat) + F(New Dog) + F(o) + F(numbers) + F(texts)
' expect: none number text two cat dog object numbers texts

'=== ByRef overloads differ in class
Class Cat
End Class
Class Dog
End Class
Sub Name(ByRef x As Cat)
  Print "cat"
End Sub
Sub Name(ByRef x As Dog)
  Print "dog"
End Sub
Dim c As Cat, d As Dog
Name d ' expect: dog
Name c ' expect: cat

'=== a script may overload a built-in
Sub Print(n As Integer)
  Print "number " + Str(n)
End Sub
Print 5 ' expect: number 5

'=== member syntax and assignment syntax call routines
Sub Cell(row As Integer, column As Integer, text As String)
  Print Str(row) + Str(column) + text
End Sub
Function Plus(a As Integer, b As Integer) As Integer
  Return a + b
End Function
Dim n As Integer
Dim s As String
n = 1
s = " abc "
Print Str(n.Plus(2).Plus(3)) + s.Trim.Uppercase.Left(2) ' expect: 6AB
n.Cell 2, "a" ' expect: 12a
Cell(3, 4) = "b" ' expect: 34b
n.Cell(5) = "c" ' expect: 15c
Print = "d" ' expect: d

'=== an error inside a routine has the routine's line
Function Ratio(n As Integer) As Integer
  Return (1 \ n)
End Function
Print Str(Ratio(0))
' runtime error: RuntimeException at line 1

'=== an exact match is not preferred
Sub F(n As Integer)
End Sub
Sub F(d As Double)
End Sub
F 1
' compile error: 24 at line 5

'=== ByRef makes another overload, so every call that fits one fits both
Sub F(n As Integer)
End Sub
Sub F(ByRef n As Integer)
End Sub
Dim n As Integer
F n
' compile error: 24 at line 6

'=== a method that takes ByRef what the inherited one takes by value does not override it
Class A
  Sub M(n As Integer)
    Print "A"
  End Sub
End Class
Class B
  Inherits A
  Sub M(ByRef n As Integer)
    Print "B"
  End Sub
End Class
Dim x As A
Dim n As Integer
x = New B
x.M n ' expect: A

'=== an unknown routine
Missing 1
' compile error: 11 at line 1

'=== a wrong argument type
Print 1
' compile error: 9 at line 1

'=== a wrong argument count
Print Left("a")
' compile error: 9 at line 0

'=== an object of a class does not fit an Object parameter
Class C
End Class
Sub S(o As Object)
End Sub
S New C
' compile error: 9

'=== a Function is no statement
Len "a"
' compile error: 31 at line 1

'=== a Function's name is no variable
Function F() As Integer
  F = 1
End Function
' compile error: 11 at line 2

'=== a Sub returns no value
Sub S()
  Return 1
End Sub
' compile error: 2 at line 2

'=== the result must convert
Function F() As Integer
  Return "a"
End Function
' compile error: 2 at line 2

'=== the main statements do not return
Function F() As Integer
End Function
Return 1
' compile error: 2 at line 3

'=== ByRef refuses an expression, an element, a field and a constant
Class C
  n As Integer
End Class
Sub S(ByRef a As Integer, ByRef b As Integer, ByRef d As Integer, ByRef e As Integer)
End Sub
Dim n As Integer, list(0) As Integer, x As C
S n + 1, list(0), x.n, 1
' compile error: 21 at line 7
' compile error: 21 at line 7
' compile error: 21 at line 7
' compile error: 21 at line 7

'=== ByRef does not convert
Sub S(ByRef n As Integer)
End Sub
Dim d As Double
S d
' compile error: 2 at line 4

'=== ByRef refuses a variable of a subclass
Class Base
End Class
Class Derived
  Inherits Base
End Class
Sub Replace(ByRef b As Base)
End Sub
Dim d As Derived
Replace d
' compile error: 2

'=== ByRef Variant refuses a variable of a class
Class C
End Class
Sub S(ByRef v As Variant)
End Sub
Dim x As C
S x
' compile error: 2
