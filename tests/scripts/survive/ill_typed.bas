' The language gives these scripts no meaning. Each may be refused, stop with an error or run to its end, but none may
' hurt the host.

'=== an override with a larger class in a parameter
Class Small
End Class
Class Large
  a, b, c, d, e, f, g, h As Double
  text As String
  link As Large
  list(1) As String
  Sub Act()
  End Sub
End Class
Class Base
  Sub Take(x As Small, how As Integer)
  End Sub
End Class
Class Derived
  Inherits Base
  Sub Take(x As Large, how As Integer)
    Select Case how
    Case 1
      x.a = -1.5
      x.h = -1.5
      x.text = "text"
    Case 2
      x.link = x
      x.list(1) = x.text
    Case 3
      x.Act
    End Select
  End Sub
End Class
Dim b As Base, i As Integer
b = New Derived
For i = 1 To 3
  b.Take New Small, i
Next

'=== a method that the object does not have
Class Small
End Class
Class Large
  Sub A()
  End Sub
  Function B(s As String) As String
  End Function
End Class
Interface Taker
  Sub Take(x As Small)
End Interface
Class C
  Implements Taker
  Sub Take(x As Large)
    Print x.B("a")
  End Sub
End Class
Taker(New C).Take New Small

'=== a number read as a string
Class Forged
  n As Integer
End Class
Class Genuine
  text As String
End Class
Class Base
  Function Make() As Genuine
  End Function
End Class
Class Derived
  Inherits Base
  Function Make() As Forged
    Dim f As Forged
    f = New Forged
    f.n = &H7FFFFFF0
    Return f
  End Function
End Class
Print Base(New Derived).Make.text + "x"

'=== numbers used as objects and arrays
Class Forged
  a, b As Integer
End Class
Class Genuine
  link As Genuine
  list(1) As Double
End Class
Class Base
  Sub Take(x As Forged)
  End Sub
End Class
Class Derived
  Inherits Base
  Sub Take(x As Genuine)
    DebugPrint Ubound(x.list)
    DebugPrint x.link IsA Base
    x.link.link = x
    x.list(1) = -1
  End Sub
End Class
Dim f As Forged, i As Integer
f = New Forged
For i = 1 To 2000
  f.a = i * 4
  f.b = i * 4
  Base(New Derived).Take f
Next

'=== an object used as a Variant
Class Forged
  tag, payload As Integer
End Class
Class Base
  Sub Take(x As Forged)
  End Sub
End Class
Class Derived
  Inherits Base
  Sub Take(v As Variant)
    Print Str(v.Hash) + v.StringValue
  End Sub
End Class
Dim f As Forged
f = New Forged
f.tag = 8
f.payload = -12345
Base(New Derived).Take f

'=== a handler with more parameters than its event
Class C
  New Event Ping()
  Sub Ping(a As String, b As String) Handles Event
    Print a + b
  End Sub
End Class
C(New C).Ping

'=== a handler with fewer parameters than its event
Class C
  text As String
  New Event Ping(a As Integer, b As Integer)
  Sub Ping() Handles Event
    text = "x"
  End Sub
End Class
Dim i As Integer
For i = 1 To 40
  C(New C).Ping -8, &H7FFFFFF0
Next

'=== a handler with other types than its event
Class C
  New Event Ask(n As Integer) As String
  Function Ask(ByRef d As Double) As Integer Handles Event
    d = 1
    Return 123456
  End Function
End Class
Print C(New C).Ask(-4)

'=== an event given an array of another type
Class C
  New Event Ping(list() As String)
  Sub Ping(list() As String) Handles Event
    list.Append list(0)
    Redim list(9)
  End Sub
End Class
Dim m(1, 1) As Double
m(0, 0) = 0.1
C(New C).Ping m

'=== a field whose bounds begin with a comma
Class C
  list(, 5) As Integer
End Class
C(New C).list(5, 1000000) = 1

'=== an interface implemented twice
Interface I
  Sub Act()
End Interface
Class C
  Implements I
  Implements I
  Sub Act()
  End Sub
  Sub Act()
  End Sub
End Class
I(New C).Act

'=== bounds below minus one
Dim a(-5) As String
Dim m(0, 0) As Double
Redim m(-3, -3)
Redim a(-2147483647 - 1)
a.Sort
a.Append "x"
Print a.Pop

'=== a destructor that changes the array during Redim and during its release
Dim list() As Object
Dim budget As Integer
Class Meddler
  Sub ~Meddler()
    budget = budget - 1
    If budget > 0 Then
      Redim list(0)
      list.Append New Meddler
    End If
  End Sub
End Class
Sub Fill()
  Dim i As Integer
  For i = 1 To 20
    list.Append New Meddler
  Next
End Sub
budget = 10
Fill
Redim list(5)
budget = 10
Fill

'=== a destructor that drops the owner of the field being stored into
Dim owner, none As Holder
Class Holder
  item As Object
  list(3) As Object
End Class
Class Rebel
  Sub ~Rebel()
    owner = none
    DebugPrint New Holder
  End Sub
End Class
Sub Make()
  owner = New Holder
  owner.item = New Rebel
  owner.list(3) = New Rebel
End Sub
Make
owner.item = New Holder
Make
owner.list(3) = New Holder

'=== jumps into the middle of For Each and Select
Dim a(1) As String, s As String
GoTo inside
For Each s In a
  Select Case s + "x"
  Case "y"
    inside:
    Print s
  End Select
Next

'=== a constant that names an array
Dim a(1) As Integer
Const k = a
Print Str(k(1) + Ubound(k))

'=== empty parentheses as a value
Dim n As Integer
n = ()

'=== empty parentheses as an operand
DebugPrint -() + 1

'=== empty parentheses as a condition
While () And Not ()
Wend

'=== empty parentheses as a selector
Select Case ()
Case ()
End Select

'=== empty parentheses as bounds and arguments
Dim i As Integer, a(1) As Integer
DebugPrint () IsA Object
DebugPrint ()
Print (), "a", ()
For i = () To () Step ()
Next

'=== a Sub as a selector
Sub S()
End Sub
DebugPrint S()
Select Case S()
End Select

'=== members of what has no value
Dim a() As Integer
a.Append(1).Append 2

'=== members of an unknown name
missing.a(1).b = New Missing(1)

'=== Sort as a value
Dim a() As Integer
Print Str(a.Sort(1))

'=== a long chain of Variants inside Variants
Class Plain
  Function Wrap(v As Variant) As Object
  End Function
End Class
Class Loose
  Inherits Plain
  Function Wrap(v As Variant) As Variant
    Return v
  End Function
End Class
Dim x As Plain, v As Variant, i As Integer
x = New Loose
v = 1
For i = 1 To 200000
  v = x.Wrap(v)
Next
v = 1
