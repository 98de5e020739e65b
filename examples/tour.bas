' A short tour of the language. Run it with: devhost script examples/tour.bas

Interface Shape
  Function Area() As Double
End Interface

Class Rectangle
  Implements Shape
  Protected width, height As Double

  Sub Rectangle(across As Double, down As Double)
    width = across
    height = down
  End Sub

  Function Area() As Double
    Return width * height
  End Function
End Class

Class Circle
  Implements Shape
  Private radius As Double

  Sub Circle(size As Double)
    radius = size
  End Sub

  Function Area() As Double
    Return Acos(-1) * radius * radius
  End Function
End Class

' A can raises an event when it runs dry, and a subclass decides what happens then.
Class PaintCan
  litres As Double
  New Event Emptied()

  Sub Paint(surface As Shape)
    litres = litres - surface.Area / 10
    If litres < 0 Then
      Emptied
    End If
  End Sub
End Class

Class RefillingCan
  Inherits PaintCan

  Sub Emptied() Handles Event
    litres = litres + 5
    Print "  (five more litres)"
  End Sub

  Sub ~RefillingCan()
    Print "The can goes back with " + Format(litres, "0.0") + " litres."
  End Sub
End Class

Sub PaintAll(shapes() As Shape)
  Dim can As RefillingCan
  Dim item As Shape

  can = New RefillingCan
  For Each item In shapes
    Print "Painting " + Format(item.Area, "0.00") + " square metres"
    can.Paint item
  Next
End Sub

Function PrimesUpTo(limit As Integer) As String
  Dim crossed() As Boolean
  Dim n, multiple As Integer
  Dim found As String

  Redim crossed(limit)
  For n = 2 To limit
    If Not crossed(n) Then
      found = found + " " + Str(n)
      For multiple = n * n To limit Step n
        crossed(multiple) = True
      Next
    End If
  Next
  Return found.Trim
End Function

Const sentence = "the quick brown fox"
Dim wall() As Shape
Dim words() As String
Dim i As Integer

Print "Primes: " + PrimesUpTo(30)
' expect: Primes: 2 3 5 7 11 13 17 19 23 29

For i = 1 To sentence.CountFields(" ")
  words.Append sentence.NthField(" ", i).Titlecase
Next
words.Sort
Print "From " + words(0) + " to " + words.Pop
' expect: From Brown to The

wall.Append New Rectangle(4, 2.5)
wall.Append New Circle(2)
PaintAll wall
' expect: Painting 10.00 square metres
' expect:   (five more litres)
' expect: Painting 12.57 square metres
' expect: The can goes back with 2.7 litres.
