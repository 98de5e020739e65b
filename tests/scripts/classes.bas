'=== fields have one position inside and outside the class
Class Record
  flag As Boolean
  Public wide, wider As Double, text As String
  New Event Unused()
  Protected hidden As Double
  Default count As Integer
  open(-1) As Integer
  Private secret As String
  tint As Color
  Sub Show()
    hidden = 9
    secret = "!"
    Print StringValue(flag) + " " + Str(wide) + " " + Str(wider) + " " + text + " " + Str(count) + " " + Str(Red(tint))
  End Sub
End Class
Dim r As Record
r = New Record
r.Show ' expect: False 0 0  0 0
r.flag = True
r.wide = 1.5
r.wider = 2
r.text = "t"
r.count = 3.9
r.tint = RGB(4, 0, 0)
r.Show ' expect: True 1.5 2 t 3 4
Print Str(r.wider) + r.text + Str(r.count) + Str(r.tint.Red) ' expect: 2t34

'=== objects are shared, and each method call has its own
Class Account
  balance As Integer
  Sub Deposit(amount As Integer)
    balance = balance + amount
  End Sub
  Sub Pay(other As Account, amount As Integer)
    other.Deposit amount
    balance = balance - amount
  End Sub
End Class
Dim a, b, same As Account
a = New Account
b = New Account()
same = a
a.Deposit(10)
same.Pay b, 3
Print Str(a.balance) + Str(b.balance) ' expect: 73

'=== members through chains, calls and casts
Class Node
  link As Node
  n As Integer
  items(1) As Integer
  Function Rest() As Node
    Print "rest"
    Return link
  End Function
  Sub Show()
    Print Str(n + items(1))
  End Sub
End Class
Dim a As Node
Dim o As Object
a = New Node
a.link = New Node
a.link.link = New Node
a.link.link.n = 3
a.link.link.items(1) = 10
a.link.link.Show ' expect: 13
a.Rest().n = 2 ' expect: rest
a.Rest.Show ' expect: rest
' expect: 2
o = a
Node(o).link.n = Node(o).link.link.items(1)
Print Str(a.link.n) ' expect: 10
Print StringValue(a.link IsA Node) + StringValue(a.link.link.link IsA Object) ' expect: TrueFalse

'=== a class may be used above its definition
Function Area(b As Box) As Integer
  Return b.width * b.Height()
End Function
Dim x As box
Class Box
  width As Integer
  Function Height() As Integer
    Return Later()
  End Function
  Function Later() As Integer
    Return 3
  End Function
End Class
x = New BOX
x.WIDTH = 2
Print Str(Area(x)) ' expect: 6

'=== constructors are overloaded, and arguments that fit none are dropped
Class Point
  x As Integer
  Sub Point(n As Integer)
    x = n
  End Sub
  Sub Point(a As String, b As Integer)
    x = Len(a) + b
  End Sub
End Class
Function Noisy() As Boolean
  Print "never"
End Function
Function Across(p As Point) As String
  Return Str(p.x)
End Function
Print Across(New Point(4)) + Across(New Point("ab", 1 + 2)) + Across(New Point) + Across(New Point(Noisy()))
' expect: 4500

'=== names inside a class prefer its own members
Dim n As Integer
Sub Say(text As String)
  Print "global " + text
End Sub
Sub Say(number As Integer)
  Print "global number"
End Sub
Sub Item(i As Integer, text As String)
  Print "never"
End Sub
Sub Bump(ByRef target As Integer)
  target = target + 1
End Sub
Class C
  n As Integer
  Sub Say(text As String)
    Print "method " + text
  End Sub
  Sub Item(i As Integer, text As String)
    Print Str(i) + text
  End Sub
  Sub Test()
    For n = 1 To 2
    Next
    Bump n
    Say Str(n)
    Say 1
    Item(1) = "inside"
  End Sub
End Class
Dim x As C
x = New C
x.Test
' expect: method 4
' expect: global number
' expect: 1inside
x.Item(2) = "outside" ' expect: 2outside
Say Str(n) ' expect: global 0

'=== a method wins over a field, and a global routine serves as a method
Class C
  size As Integer
  Sub Size(n As Integer)
    size = n * 2
  End Sub
End Class
Function Plus(x As C, n As Integer) As Integer
  Return x.size + n
End Function
Dim y As C
y = New C
y.size = 4
Print Str(y.size) + " " + Str(y.Plus(1)) ' expect: 8 9

'=== private members are reached inside the class and its subclasses
Class Base
  Private secret As Integer
  Protected kin As Integer
  Protected Function Sum() As Integer
    Return secret + kin
  End Function
  Default Sub Copy(other As Base)
    secret = other.secret + 1
  End Sub
End Class
Class Derived
  Inherits Base
  Public Function Peek(other As Base) As Integer
    other.kin = 10
    kin = 100
    Return other.Sum() + other.secret + Sum()
  End Function
End Class
Dim b As Base, d As Derived
b = New Base
d = New Derived
b.Copy b
Print Str(d.Peek(b)) ' expect: 112

'=== a private field is unknown outside
Class C
  Private secret As Integer
End Class
Dim x As C
x.secret = 1
' compile error: 11 at line 5

'=== a protected method is unknown to other classes
Class C
  Protected Sub Hidden()
  End Sub
End Class
Class Other
  Sub Try(x As C)
    x.Hidden
  End Sub
End Class
' compile error: 11 at line 7

'=== a method is unknown without its object
Class C
  Sub Act()
  End Sub
End Class
Act
' compile error: 11

'=== a method with a result is no statement
Class C
  Function F() As Integer
  End Function
End Class
Dim x As C
x.F
' compile error: 31 at line 6

'=== a method of a nil object, after its arguments
Class C
  Sub Act(n As Integer)
    Print "never"
  End Sub
End Class
Function Noisy() As Integer
  Print "argument" ' expect: argument
End Function
Dim x As C
x.Act Noisy()
' runtime error: RuntimeException at line 10

'=== a method of a nil field
Class C
  link As C
  Sub Act()
    Print "never"
  End Sub
End Class
Dim x As C
x = New C
x.link.Act
' runtime error: RuntimeException at line 9

'=== reading a field of a nil object
Class C
  n As Integer
End Class
Dim x As C
Print Str(x.n)
' runtime error: RuntimeException at line 4

'=== writing a field of a nil object
Class C
  n As Integer
End Class
Dim x As C
x.n = 1
' runtime error: RuntimeException at line 5

'=== New of an unknown class
DebugPrint New Missing
' compile error: 11 at line 1
' compile error: 11 at line 1
' compile error: 11 at line 1

'=== a repeated field
Class C
  n As Integer
  N As Integer
End Class
' compile error: 22 at line 2

'=== a repeated class
Class C
End Class
Class c
End Class
' compile error: 22

'=== an interface named like a class
Class C
End Class
Interface C
End Interface
' compile error: 22

'=== Variant is taken
Class Variant
End Class
' compile error: 22

'=== a cast is no statement and needs an argument
Class C
End Class
C
' compile error: 31 at line 3
' compile error: 7 at line 3

'=== a cast takes one argument
Class C
End Class
Dim o As Object
DebugPrint C(o, o)
' compile error: 6
' compile error: 2

'=== a number cannot be cast
Class C
End Class
DebugPrint C(1)
' compile error: 2
