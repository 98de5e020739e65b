'=== methods are virtual, whatever the order of the classes
Class Puppy
  Inherits Dog
  Function Size() As String
    Return "small"
  End Function
End Class
Class Dog
  Inherits Animal
  Function Sound() As String
    Return "woof"
  End Function
  Function Sound(times As Integer) As String
    Return Str(times) + Sound()
  End Function
End Class
Class Animal
  Function Sound() As String
    Return "silence"
  End Function
  Private Function Size() As String
    Return "any"
  End Function
  Function Describe() As String
    Return Size() + " " + Sound()
  End Function
End Class
Sub Show(a As Animal)
  Print a.Describe
End Sub
Dim p As Puppy
p = New Puppy
Show New Animal ' expect: any silence
Show New Dog ' expect: any woof
Show p ' expect: small woof
Print p.Sound(2) + p.Sound ' expect: 2woofwoof

'=== own fields come after inherited ones
Class Third
  c As String
  Inherits Second
  Sub Fill()
    a = 1.5
    b = 2
    c = "c"
    list.Append "x"
  End Sub
End Class
Class First
  a As Double
  list() As String
  Function Inner() As String
    Return Str(a) + list(0)
  End Function
End Class
Class Second
  Inherits First
  b As Integer
End Class
Dim t, neighbour As Third
t = New Third
neighbour = New Third
t.Fill
Print t.Inner + " " + Str(t.a) + Str(t.b) + t.c + t.list(0) ' expect: 1.5x 1.52cx
Print Str(neighbour.a) + Str(neighbour.b) + neighbour.c ' expect: 00

'=== a field hides an inherited one of its name
Class Base
  n As Integer
End Class
Class Derived
  Inherits Base
  n As String
  Sub Fill()
    n = "own"
  End Sub
End Class
Dim b As Base, d As Derived
d = New Derived
b = d
b.n = 1
d.Fill
Print Str(b.n) + d.n ' expect: 1own

'=== only the nearest constructor that fits runs
Class Base
  Sub Base()
    Print "base " + Kind()
  End Sub
  Sub Base(n As Integer)
    Print "base " + Str(n)
  End Sub
  Function Kind() As String
    Return "plain"
  End Function
End Class
Class Derived
  Inherits Base
  Sub Derived(n As Integer)
    Print "derived"
  End Sub
  Sub Derived(s As String)
    Base Len(s)
  End Sub
  Function Kind() As String
    Return "special"
  End Function
End Class
DebugPrint New Derived(1) ' expect: derived
DebugPrint New Derived ' expect: base special
DebugPrint New Derived("abc") ' expect: base 3

'=== IsA and casts follow the ancestors
Class Base
End Class
Class Derived
  Inherits Base
  n As Integer
End Class
Class Other
End Class
Sub Show(o As Object)
  Print StringValue(o IsA Base) + StringValue(o IsA Derived) + StringValue(o IsA Other) + StringValue(o IsA Object)
End Sub
Dim a(2) As Object
Dim b As Base
a(0) = New Base
a(1) = New Derived
Show a(0) ' expect: TrueFalseFalseTrue
Show a(1) ' expect: TrueTrueFalseTrue
Show a(2) ' expect: FalseFalseFalseFalse
Print StringValue(a(1) IsA Base) + StringValue(a(0) IsA Derived) ' expect: TrueFalse
Print StringValue(Derived(b) IsA Object) ' expect: False
b = a(1)
Derived(b).n = 5
Print Str(Derived(Base(b)).n) ' expect: 5
Print Str(Derived(a(0)).n)
' runtime error: RuntimeException at line 23

'=== a superclass does not fit a parameter of its subclass
Class Base
End Class
Class Derived
  Inherits Base
End Class
Sub S(d As Derived)
End Sub
S New Base
' compile error: 9

'=== an unknown superclass
Class C
  Inherits Missing
End Class
' compile error: 11 at line 2
' compile error: 11 at line 3

'=== two superclasses
Class A
End Class
Class B
End Class
Class C
  Inherits A
  Inherits a
  Inherits B
End Class
' compile error: 25 at line 8

'=== a class that inherits from itself
Class C
  Inherits C
  n As Integer
End Class
' compile error: 25

'=== a ring of superclasses
Class Outside
  Inherits A
End Class
Class A
  Inherits B
End Class
Class B
  Inherits A
End Class
DebugPrint New Outside
' compile error: 25
' compile error: ...

'=== an interface is no superclass
Interface I
End Interface
Class C
  Inherits I
End Class
' compile error: 28 at line 4

'=== a subclass of Variant cannot be made
Class C
  Inherits Variant
End Class
DebugPrint New C
' runtime error: RuntimeException

'=== an override keeps the result type
Class Base
  Function F() As String
  End Function
End Class
Class Derived
  Inherits Base
  Function F() As Integer
  End Function
End Class
' compile error: 2

'=== an override keeps the element type of an array
Class Base
  Sub S(a() As Integer)
  End Sub
End Class
Class Derived
  Inherits Base
  Sub S(a() As String)
  End Sub
End Class
' compile error: 2

'=== an override keeps the type behind ByRef
Class Base
  Sub S(ByRef n As Integer)
  End Sub
End Class
Class Derived
  Inherits Base
  Sub S(ByRef n As Double)
  End Sub
End Class
' compile error: 2

'=== an override that asks for another class is checked when it uses the object
Class Small
End Class
Class Large
  weight As Integer
End Class
Class Scale
  Sub Weigh(thing As Small)
  End Sub
End Class
Class Crane
  Inherits Scale
  Sub Weigh(thing As Large)
    Print "called" ' expect: called
    thing.weight = 7 ' runtime error: RuntimeException at line 13
  End Sub
End Class
Dim device As Scale
device = New Crane
device.Weigh New Small
