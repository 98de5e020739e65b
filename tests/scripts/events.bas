'=== an event runs its handler on the raising object
Class Meter
  before As Integer
  New Event Changed(x As Integer, text As String)
  New Event Ask(x As Double) As String
  total As Integer
  Sub Changed(amount As Integer, text As String) Handles Event
    total = total + amount
    Print text + Str(total)
  End Sub
  Function Ask(x As Double) As String Handles Event
    Return Str(x + total)
  End Function
  Sub Add(n As Integer)
    Changed n, "inside "
    Print Ask(0.5)
  End Sub
End Class
Dim m As Meter
m = New Meter
m.Add 2
' expect: inside 2
' expect: 2.5
m.Changed 3.9, "outside " ' expect: outside 5
Print m.Ask(1) + Str(m.before) ' expect: 60

'=== an event without a handler computes its arguments and does nothing
Class C
  New Event Ping(n As Integer, text As String)
  New Event Number() As Integer
  New Event Word() As String
End Class
Function Noisy() As Integer
  Print "argument"
End Function
Dim x As C, i As Integer
x = New C
x.Ping Noisy(), "a" ' expect: argument
For i = 1 To 40
  x.Ping i, "b" + Str(i)
Next
Print Str(x.Number) + "[" + x.Word + "]" ' expect: 0[]

'=== a subclass handles an inherited event and replaces a handler
Class Button
  New Event Click()
  Sub Press()
    Click
  End Sub
End Class
Class Bell
  Inherits Button
  sound As String
  Sub Bell()
    sound = "ding"
  End Sub
  Sub Click() Handles Event
    Print sound
  End Sub
End Class
Class Doorbell
  Inherits Bell
End Class
Class Gong
  Inherits Bell
  Sub Click() Handles Event
    Print "gong"
  End Sub
End Class
Sub Push(b As Button)
  b.Press
End Sub
Push New Button
Push New Bell ' expect: ding
Push New Doorbell ' expect: ding
Push New Gong ' expect: gong
Push New Bell ' expect: ding

'=== an event wins over a method, and takes ByRef and array arguments
Class C
  New Event Fill(ByRef n As Integer, list() As String)
  Sub Fill(ByRef n As Integer, list() As String)
    Print "never"
  End Sub
  Sub Fill(ByRef n As Integer, list() As String) Handles Event
    n = n + 1
    list.Append Str(n)
    If n < 3 Then
      Fill n, list
    End If
  End Sub
End Class
Dim x As C, count As Integer, a() As String
x = New C
x.Fill count, a
Print Str(count) + a(0) + a(2) ' expect: 313

'=== the raising object is computed once, and may be a field
Class C
  link As C
  tag As String
  New Event Ping()
  Sub Ping() Handles Event
    Print "ping " + tag
  End Sub
End Class
Dim x As C
Function Fetch() As C
  Print "fetch"
  Return x
End Function
x = New C
x.tag = "outer"
x.link = New C
x.link.tag = "inner"
Fetch().Ping
' expect: fetch
' expect: ping outer
x.link.Ping ' expect: ping inner

'=== an event of a nil object
Class C
  New Event Ping()
End Class
Dim x As C
x.Ping
' runtime error: RuntimeException at line 5

'=== too many arguments
Class C
  New Event Ping()
End Class
Dim x As C
x.Ping 1, 2
' compile error: 6 at line 5
' compile error: 6 at line 5
' compile error: 7 at line 5

'=== too few arguments
Class C
  New Event Ping(n As Integer)
  Sub Act()
    Ping
  End Sub
End Class
' compile error: 7 at line 4

'=== arguments of the wrong type
Class C
  New Event Ping(n As Integer, list() As Integer)
End Class
Dim x As C
x.Ping "a", 1
' compile error: 2
' compile error: 2

'=== an event with a result is no statement
Class C
  New Event Ask() As Integer
End Class
Dim x As C
x.Ask
' compile error: 31

'=== a handler outside a class
Sub Ping() Handles Event
End Sub
' compile error: 30 at line 1

'=== a handler without an event
Class C
  Sub Ping() Handles Event
  End Sub
End Class
' compile error: 11

'=== a repeated parameter
Class C
  New Event Ping(x As Integer, x As Integer)
End Class
' compile error: 22 at line 1

'=== a handler with more parameters than its event
Class C
  New Event E(x As Integer)
  Sub E(x As Integer, y As Integer) Handles Event
    Print "handled"
  End Sub
  Sub Go()
    E 1
  End Sub
End Class
' compile error: 2 at line 5

'=== a handler with fewer parameters than its event
Class C
  New Event E(x As Integer, y As Integer)
  Sub E(x As Integer) Handles Event
  End Sub
End Class
' compile error: 2 at line 4

'=== a handler whose parameter or result is of another kind
Class C
  New Event E(x As Integer) As Integer
  Function E(ByRef x As Integer) As Integer Handles Event
  End Function
End Class
Class D
  New Event E(x As Integer) As Integer
  Sub E(x As Integer) Handles Event
  End Sub
End Class
' compile error: 2 at line 4
' compile error: 2 at line 9

'=== a handler may name another class, checked when the object is used
Class Shape
End Class
Class Square
  Inherits Shape
  Function Side() As Integer
    Return 4
  End Function
End Class
Class Canvas
  New Event Drawn(s As Shape)
  Sub Drawn(s As Square) Handles Event
    Print "drawn"
    Print Str(s.Side)
  End Sub
  Sub Draw(s As Shape)
    Drawn s
  End Sub
End Class
Dim c As Canvas
c = New Canvas
c.Draw New Square
' expect: drawn
' expect: 4
c.Draw New Shape ' expect: drawn
' runtime error: RuntimeException at line 12
