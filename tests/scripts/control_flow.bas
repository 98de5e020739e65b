'=== If runs the first branch that holds
Sub Classify(n As Integer)
  If n < 0 Then
    Print "negative"
  ElseIf n = 0 Then
  ElseIf n < 10 Then
    Print "small"
  ElseIf n < 100 Then
    If n = 50 Then
      Print "fifty"
    Else
    End
  Else
    Print "large"
  End If
End Sub
Classify -1 ' expect: negative
Classify 0
Classify 5 ' expect: small
Classify 50 ' expect: fifty
Classify 51
Classify 100 ' expect: large

'=== conditions are computed once, in order, also through references
Dim flags(2) As Boolean
Function At(i As Integer) As Integer
  Print Str(i)
  Return i
End Function
flags(1) = True
If flags(At(0)) Then ' expect: 0
ElseIf flags(At(1)) Then ' expect: 1
  Print "second" ' expect: second
ElseIf flags(At(2)) Then
End If

'=== Select runs one clause
Function Word(n As Double) As String
  Select Case n
  Case 1
    Return "one"
  Case 1
    Return "again"
  Case 1 + 1.5
    Return "fraction"
  Case 3
  Else
    Return "other"
  End Select
  Return "empty"
End Function
Print Word(1) + " " + Word(2.5) + " " + Word(3) + " " + Word(4) ' expect: one fraction empty other
Select Case "b" + "ee"
Case "BEE"
  Select Case 2 > 1
  Case False
    Print "never"
  Case True
    Print "inner" ' expect: inner
  End
Case "bee"
  Print "never"
End Select
Select Case 1
End Select
Select Case 1
Else
  Print "only Else" ' expect: only Else
End Select

'=== the selector is a copy, computed once
Dim n As Integer
Function Bump() As Integer
  n = n + 1
  Return n
End Function
Select Case Bump()
Case 0
Case 1
  Print Str(n) ' expect: 1
End Select
Select Case n
Case Bump()
  Print "never"
Case 1
  Print Str(n) ' expect: 2
End Select

'=== Select on an element, a field and a ByRef parameter
Class C
  text As String
End Class
Sub Choose(ByRef d As Double)
  Select Case d
  Case 1.5
    Print "parameter"
  End Select
End Sub
Dim a(1) As Integer
Dim x As C
Dim d As Double
a(1) = 7
x = New C
x.text = "t" + Str(1)
d = 1.5
Select Case a(1)
Case a(0)
Case 7
  Print "element" ' expect: element
End Select
Select Case x.text
Case "t1"
  Print "field" ' expect: field
End Select
Choose d ' expect: parameter
Print x.text ' expect: t1

'=== a Case must compare with the selector
Select Case 1
Case "a"
End Select
' compile error: 2 at line 2

'=== an array is no selector
Dim a(1) As Integer
Select Case a
End Select
' compile error: 19 at line 2

'=== For counts up and down and leaves the first value that failed
Dim i As Integer
Dim s As String
For i = 1 To 4 Step 2
  s = s + Str(i)
Next
Print s + " " + Str(i) ' expect: 13 5
For i = 3 DownTo 1
  s = s + Str(i)
Next
Print s + " " + Str(i) ' expect: 13321 0
For i = 9 DownTo 2 Step 4
Next
Print Str(i) ' expect: 1
For i = 10 To 1 Step -1
  Print "never"
Next
Print Str(i) ' expect: 10

'=== the limit, the step and the counter are read on every pass
Dim i, limit, stride As Integer
Dim s As String
Function Last() As Integer
  s = s + "?"
  Return 2
End Function
limit = 3
stride = 1
For i = 1 To limit Step stride
  s = s + Str(i) + " "
  limit = 12
  stride = stride * 2
  If i = 3 Then
    i = 4
  End If
Next
For i = 1 To Last()
Next
Print s ' expect: 1 3 8 ???

'=== counters of mixed and unusual types
Dim i, passes As Integer
Dim d As Double
Dim s, word As String
Sub Count(ByRef n As Integer)
  For n = 1 To 3
  Next
End Sub
For d = 1.5 DownTo 0
  s = s + Str(d) + " "
Next
For i = 1.9 To 4.5 Step 1.5
  s = s + Str(i)
Next
For word = "a" To "aaa" Step "a"
  s = s + " " + word
Next
Print s ' expect: 1.5 0.5 1234 a aa aaa
Count passes
Print Str(passes) ' expect: 4

'=== a counter wraps at the largest Integer
Dim i As Integer
For i = 2147483647 To 2147483647
  If i < 0 Then
    Exit
  End If
Next
Print StringValue(i) ' expect: -2147483648

'=== the counter must be declared
For i = 1 To 2
Next
' compile error: 11 at line 2

'=== For Each copies and converts each element
Dim a(1) As Integer
Dim none() As Integer
Dim d, e As Double
Dim v As Variant
Dim s As String
a(0) = 1
a(1) = 2
For Each d In a
  For Each e In a
    s = s + Str(d * 10 + e) + " "
  Next
  d = 9
Next
For Each v In a
  s = s + v.StringValue
Next
For Each d In none
  Print "never"
Next
Print s ' expect: 11 12 21 22 12

'=== For Each follows an array that changes
Dim a(0) As Integer
Dim n As Integer
Dim s As String
For Each n In a
  s = s + Str(n)
  If n < 3 Then
    a.Append n + 1
  End If
Next
For Each n In a
  s = s + Str(n)
  a.Remove 0
Next
Print s ' expect: 012302

'=== For Each needs a declared element
Dim a(1) As Integer
For Each n In a
Next
' compile error: 11 at line 3

'=== For Each needs an array
Dim n As Integer
For Each n In "abc"
Next
' compile error: 16 at line 3

'=== For Each needs one dimension
Dim m(1, 1) As Integer
Dim n As Integer
For Each n In m
Next
' compile error: 18 at line 4

'=== For Each needs elements that convert
Dim a(1) As String
Dim n As Integer
For Each n In a
Next
' compile error: 2 at line 4

'=== While and the forms of Do
Dim n As Integer
While n < 3
  n = n + 1
Wend
While False
  n = 100
Wend
Print Str(n) ' expect: 3
Do Until True
  n = 100
Loop
Do
  n = n + 1
Loop Until True
Print Str(n) ' expect: 4
Do Until n = 6
  n = n + 1
Loop Until n = 9
Print Str(n) ' expect: 6
Do Until n = 20
  n = n + 1
Loop Until n = 9
Print Str(n) ' expect: 9

'=== Exit leaves the innermost loop or Select
Dim i, j As Integer
Dim a(5) As Integer
Dim s As String
For i = 1 To 2
  While True
    Do
      For Each j In a
        s = s + "e"
        Exit
      Next
      s = s + "d"
      Exit
    Loop
    s = s + "w"
    If True Then
      Exit
    End If
  Wend
  Select Case i
  Case 1
    Exit
    s = "never"
  Else
    For j = 1 To 5
      Exit
    Next
    s = s + Str(j)
    Exit
    s = "never"
  End Select
  s = s + "f "
Next
Print s + Str(i) ' expect: edwf edw1f 3

'=== Exit among the main statements ends them
Print "a" ' expect: a
Exit
Print "never"

'=== Exit outside a loop in a routine is an error when it is reached
Sub S(leave As Boolean)
  If leave Then
    Exit
  End If
End Sub
Do
  S False
  Print "on" ' expect: on
  S True
Loop
' runtime error: RuntimeException at line 3

'=== GoTo goes back, forward, out of loops and into them
Dim n, i As Integer
n:
n = n + 1
If n < 3 Then
  GoTo N
End If
For i = 1 To 5
  While True
    GoTo done
  Wend
Next
done:
Print Str(n) + Str(i) ' expect: 31
GoTo inside
For i = 100 To 2
  inside:
  Print Str(i)
Next
' expect: 1
' expect: 2

'=== a GoTo into For Each walks on through the array, which each test reads again
Class Box
  items() As Integer
End Class
Dim a(2) As Integer
Dim x As Integer
Dim s As String
Dim box As Box
Sub Walk(list() As Integer)
  Dim y As Integer
  GoTo inside
  For Each y In list
    inside:
    s = s + Str(y)
  Next
End Sub
a(0) = 1
a(1) = 2
a(2) = 3
GoTo inside
For Each x In a
  inside:
  s = s + Str(x)
Next
Walk a
Print s ' expect: 01230123
box = New Box
box.items.Append 7
s = ""
For Each x In box.items
  again:
  s = s + Str(x)
  box = New Box
Next
If Len(s) = 1 Then
  GoTo again
End If
Print s ' expect: 77

'=== labels belong to their routine, and the first of a name wins
Sub A()
  GoTo done
  Print "never"
  done:
  Print "A"
End Sub
Sub B()
  GoTo done
  done:
  Print "B1"
  done:
  Print "B2"
End Sub
GoTo done
Print "never"
done:
B
A
' expect: B1
' expect: B2
' expect: A

'=== a missing label is an error when it is reached
If False Then
  GoTo nowhere
End If
Print "on" ' expect: on
GoTo nowhere
' runtime error: RuntimeException at line 5

'=== a routine cannot reach a label of the main statements
Sub S()
  GoTo outside
End Sub
S
outside:
Print "never"
' runtime error: RuntimeException at line 2

'=== the main statements cannot reach a label of a routine
Sub S()
  inside:
  Print "never"
End Sub
GoTo inside
' runtime error: RuntimeException at line 5
