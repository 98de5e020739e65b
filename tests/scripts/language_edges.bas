'=== a constant comes before a routine of its name, and drops its arguments
Const Limit = 3
Function Limit(n As Integer) As Integer
  Return n
End Function
Print Str(Limit(10)) + Str(Limit) ' expect: 33

'=== IsA binds tighter than Not and than another IsA
Class Shape
End Class
Dim o As Object
o = New Shape
Print StringValue(Not o IsA Shape) ' expect: False
Print StringValue(o IsA Shape IsA Object) ' expect: False
Print StringValue(o IsA Shape = True) ' expect: True

'=== a minus before IsA negates a Boolean
Class Shape
End Class
Dim o As Object
DebugPrint -o IsA Shape
' compile error: 12 at line 4

'=== the direction of a For comes from To or DownTo alone
Dim i As Integer
Dim s As String
For i = 1 To 10 Step -1
  s = s + Str(i) + " "
  If i = -2 Then
    Exit
  End If
Next
For i = 1 DownTo 0 Step -1
  s = s + Str(i)
  If i = 4 Then
    Exit
  End If
Next
Print s ' expect: 1 0 -1 -2 1234

'=== an interface view comes back through Object, Variant and casts
Interface Speaker
  Function Speak() As String
End Interface
Interface Quiet
  Sub Hush()
End Interface
Class Dog
  Implements Quiet
  Implements Speaker
  name As String
  Sub Dog(called As String)
    name = called
  End Sub
  Function Speak() As String
    Return name
  End Function
  Sub Hush()
  End Sub
End Class
Dim voice As Speaker
Dim thing As Object
Dim box As Variant
Dim pet As Dog
voice = New Dog("rex")
thing = voice
box = voice
Print StringValue(voice IsA Dog) + StringValue(voice IsA Quiet) + StringValue(thing IsA Dog) ' expect: TrueTrueTrue
pet = Dog(voice)
Print pet.name + Dog(thing).name + Dog(box).Speak + Speaker(thing).Speak ' expect: rexrexrexrex

'=== a field serves as the counter of For and the element of For Each
Class Tally
  i As Integer
  item As String
  Function Run(words() As String) As String
    Dim s As String
    For i = 1 To 3
      s = s + Str(i)
    Next
    For Each item In words
      s = s + item
    Next
    Return s + Str(i) + item
  End Function
End Class
Dim words(1) As String
Dim t As Tally
words(0) = "a"
words(1) = "b"
t = New Tally
Print t.Run(words) + Str(t.i) + t.item ' expect: 123ab4b4b
