'=== calls through two interfaces reach the object's fields
Class Square
  Implements Shape
  side As Double
  Implements Named
  title As String
  Function Name() As String
    Return title + Str(Area())
  End Function
  Sub Scale(text As String)
    Print "never"
  End Sub
  Sub Scale(by As Double)
    side = side * by
  End Sub
  Function Area() As Double
    Return side * side
  End Function
End Class
Interface Shape
  Function Area() As Double
  Sub Scale(factor As Double)
End Interface
Interface Named
  Function Name() As String
End Interface
Function Measure(s As Shape) As Double
  Return s.Area
End Function
Function AsNamed(q As Square) As Named
  Return q
End Function
Dim q As Square, s As Shape, n As Named, o As Object
q = New Square
q.side = 2
q.title = "square"
s = q
s.Scale 1.5
Print Str(Measure(s)) + " " + Str(Measure(Shape(q))) + " " + AsNamed(q).Name ' expect: 9 9 square9
n = Named(s)
o = n
Print Str(Square(n).side) + " " + Str(Shape(o).Area) ' expect: 3 9
Print StringValue(n IsA Square) + StringValue(o IsA Shape) + StringValue(q IsA Named) ' expect: TrueTrueTrue

'=== an inherited interface calls the overrides
Interface Speaker
  Function Sound() As String
End Interface
Interface Marker
End Interface
Class Animal
  legs As Integer
  Implements Speaker
  Function Sound() As String
    Return "silence "
  End Function
End Class
Class Dog
  Inherits Animal
  Implements Marker
  Function Sound() As String
    Return "woof "
  End Function
End Class
Class Puppy
  Inherits Dog
End Class
Class Parrot
  Inherits Animal
  Implements Speaker
  Function Sound() As String
    Return "hello"
  End Function
End Class
Function Hear(a As Animal) As String
  Dim s As Speaker
  s = a
  Return s.Sound
End Function
Print Hear(New Puppy) + Hear(New Animal) + Hear(New Dog) + Hear(New Parrot) ' expect: woof silence woof hello
Print Speaker(New Puppy).Sound + Speaker(New Parrot).Sound ' expect: woof hello
Print StringValue(New Puppy IsA Marker) + StringValue(New Animal IsA Marker) ' expect: TrueFalse

'=== an inherited method implements an interface
Interface Counter
  Sub Add(ByRef total As Integer, parts() As Integer)
End Interface
Class Base
  Sub Add(ByRef total As Integer, parts() As Integer)
    total = total + parts(0)
  End Sub
End Class
Class Derived
  Inherits Base
  Implements Counter
End Class
Class Holder
  own As Derived
  view As Counter
End Class
Dim h As Holder, n As Integer, a(0) As Integer
a(0) = 4
h = New Holder
h.own = New Derived
h.view = h.own
h.view.Add n, a
Print Str(n) ' expect: 4

'=== a nil object is a nil interface
Interface I
  Sub Act()
End Interface
Class C
  Implements I
  Sub Act()
  End Sub
End Class
Dim x As C, view As I
view = x
Print StringValue(view IsA Object) ' expect: False
view.Act
' runtime error: RuntimeException at line 12

'=== a cast to an interface that is not implemented
Interface I
End Interface
Class C
End Class
DebugPrint I(New C)
' runtime error: RuntimeException at line 4

'=== an object does not fit a parameter of its interface without a cast
Interface I
End Interface
Class C
  Implements I
End Class
Sub S(view As I)
End Sub
S New C
' compile error: 9

'=== an object is not assigned to an interface that it lacks
Interface I
End Interface
Class C
End Class
Dim view As I
view = New C
' compile error: 2

'=== New of an interface
Interface I
End Interface
DebugPrint New I
' compile error: 26 at line 3

'=== Implements of a class and of an unknown name
Class A
End Class
Class C
  Implements A
  Implements Missing
End Class
' compile error: 27 at line 4
' compile error: 11 at line 5

'=== every method that is missing or differs is reported
Interface I
  Sub Absent()
  Sub Parameter(a As Integer)
  Function Result() As String
  Sub Elements(b() As Integer)
  Sub Referent(ByRef d As Integer)
End Interface
Class C
  Implements I
  Sub Parameter(a As Double)
  End Sub
  Sub Result()
  End Sub
  Sub Elements(b() As String)
  End Sub
  Sub Referent(ByRef d As String)
  End Sub
End Class
' compile error: 29 at line 9
' compile error: 29 at line 9
' compile error: 29 at line 9
' compile error: 29 at line 9
' compile error: 29 at line 9

'=== the methods of an interface share their parameter names
Interface I
  Sub A(x As Integer)
  Sub B(x As Integer)
End Interface
' compile error: 22 at line 2
