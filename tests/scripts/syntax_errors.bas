'=== nothing runs and only the first error is reported
Print "never"
DebugPrint ;
DebugPrint ?
' compile error: 1 at line 1

'=== an error at the line end is reported on the next line
Dim x As Integer

x =

' compile error: 1 at line 3

'=== unless a comment ends the line
Dim x As Integer

x = ' compile error: 1 at line 2

'=== Nil cannot be written
Dim o As Object
o = Nil
' compile error: 1 at line 1

'=== Self cannot be written
Class C
  n As Integer
  Sub Clear()
    Self.n = 0
  End Sub
End Class
' compile error: 1 at line 3

'=== Me cannot be written
Class C
  New Event Ping()
  Sub Ping() Handles Event
    Me.Ping
  End Sub
End Class
' compile error: 1 at line 3

'=== a reserved word is not a name
Dim Array As Integer
' compile error: 1 at line 0

'=== declarations come before the main statements
Print "a"
Dim x As Integer
' compile error: 1 at line 1

'=== routines come before the main statements
Print "a"
Sub Late()
End Sub
' compile error: 1 at line 1

'=== declarations come first in a routine
Sub S()
  Print "a"
  Const k = 1
End Sub
' compile error: 1 at line 2

'=== a Dim needs a type
Dim x
' compile error: 1 at line 1

'=== an array does not share the type of a name list
Dim n, a(1) As Integer
' compile error: 1 at line 0

'=== only the first bound may be negative
Dim a(1, -5) As Integer
' compile error: 1 at line 0

'=== a bound is an Integer literal
Const size = 3
Dim a(size) As Integer
' compile error: 1 at line 1

'=== a constant is not an expression
Const k = 1 + 2
' compile error: 1 at line 0

'=== a routine needs parentheses
Sub S
End Sub
' compile error: 1 at line 1

'=== End alone does not close a routine
Sub S()
End
' compile error: 1 at line 2

'=== routines do not nest
Sub Outer()
  Sub Inner()
  End Sub
End Sub
' compile error: 1 at line 1

'=== an array parameter takes no ByRef
Sub S(ByRef a() As Integer)
End Sub
' compile error: 1 at line 0

'=== Return needs a value
Sub S()
  Return
End Sub
' compile error: 1 at line 2

'=== a field has no Dim
Class C
  Dim x As Integer
End Class
' compile error: 1 at line 1

'=== an event has no access keyword
Class C
  Private New Event Ping()
End Class
' compile error: 1 at line 1

'=== Handles names no object
Class C
  Sub Ping() Handles Button
  End Sub
End Class
' compile error: 1 at line 1

'=== there is no one-line If
If True Then Print "a"
' compile error: 1 at line 0

'=== there is no Case Else
Select Case 1
Case Else
End Select
' compile error: 1 at line 1

'=== a Case has one value
Select Case 1
Case 1, 2
End Select
' compile error: 1 at line 1

'=== Next names no counter
Dim i As Integer
For i = 1 To 2
Next i
' compile error: 1 at line 2

'=== there is no Do While
Do While True
Loop
' compile error: 1 at line 0

'=== Exit names no construct
Do
  Exit Do
Loop
' compile error: 1 at line 1

'=== a colon does not separate statements
Print "a" : Print "b"
' compile error: 1 at line 0

'=== there is no power operator
Print Str(2 ^ 3)
' compile error: 1 at line 0

'=== a literal has no members
Print Str("abc".Len)
' compile error: 1 at line 0

'=== a block that is never closed
While True
' compile error: 1

'=== Inherits on the line of its class is the error, not the members that it brings
Sub Use(child As Derived)
  child.Greet
End Sub
Class Base
  Sub Greet()
  End Sub
End Class
Class Derived Inherits Base
End Class
' compile error: 1 at line 7

'=== End Sub within a line is the error, not the routines below it
Sub First()
  Third
End Sub
Sub Second()
  Print "x" End Sub
Sub Third()
End Sub
' compile error: 1 at line 4
