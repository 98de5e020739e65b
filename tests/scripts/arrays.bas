'=== bounds are the highest index and elements start empty
Dim a(2) As Integer, d(1) As Double, s(1) As String, b(1) As Boolean, c(1) As Color, o(1) As Object
Dim open() As String, negative(-1) As Double
a(2) = 5
d(0) = 1.5
s(1) = "s"
b(1) = True
c(1) = RGB(1, 2, 3)
Print Str(a(0)) + Str(a(2)) + " " + Str(d(0)) + Str(d(1)) + " " + s(0) + s(1) ' expect: 05 1.50 s
Print StringValue(b(0)) + StringValue(b(1)) + Str(Blue(c(1))) + StringValue(o(1) IsA Object) ' expect: FalseTrue3False
Print Str(Ubound(a)) + Str(s.Ubound) + Str(Ubound(open)) + Str(Ubound(negative())) ' expect: 21-1-1

'=== several dimensions
Dim m(1, 2, 3) As Double
Dim i, j, k, wrong As Integer
For i = 0 To 1
  For j = 0 To 2
    For k = 0 To 3
      m(i, j, k) = i * 100 + j * 10 + k
    Next
  Next
Next
For k = 0 To 23
  If m(k \ 12, k \ 4 Mod 3, k Mod 4) <> k \ 12 * 100 + k \ 4 Mod 3 * 10 + k Mod 4 Then
    wrong = wrong + 1
  End If
Next
Print Str(wrong) + " " + Str(m(1, 2, 3)) + " " + Str(Ubound(m)) ' expect: 0 123 1

'=== indexes and value are computed once, before the element is found
Dim a(0) As Integer
Dim calls As String
Function Grow(tag As String, n As Integer) As Integer
  calls = calls + tag
  Redim a(Ubound(a) + 100)
  Return n
End Function
a(Grow("i", 150)) = Grow("v", 7)
Print Str(a(a(150) + Len("abc") + 140)) ' expect: 7
a.Append Grow("a", 8)
a.Insert Grow("j", 0), Grow("w", 9)
Print calls + " " + Str(a(0)) + Str(a(302)) + " " + Str(Ubound(a)) ' expect: ivajw 98 502

'=== Append, Insert, Remove and Pop
Function Text(list() As Double) As String
  Dim d As Double, s As String
  For Each d In list
    s = s + Str(d)
  Next
  Return "[" + s + "]"
End Function
Dim a() As Double
a.Append 2
a.APPEND(4)
a.Insert 0, 1
a.Insert(2, 3)
a.Insert 4, 5
Print Text(a) ' expect: [12345]
a.Remove 1
Print Str(a.Pop) + Text(a) ' expect: 5[134]
a.Append a(0)
a.Insert 0, a.Pop() + 1
Print Text(a) ' expect: [2134]
a.Pop
a.Remove Ubound(a)
Print Str(a.Pop - a.Pop) + Text(a) ' expect: -1[]

'=== an element that was taken out does not come back
Dim a() As String
a.Append "a" + Str(1)
a.Append "b" + Str(2)
Print a.Pop ' expect: b2
a.Remove 0
Redim a(1)
Print "[" + a(0) + a(1) + "]" ' expect: []

'=== Sort
Dim whole() As Integer, small() As Single, large() As Double, words() As String, none() As String
Dim i As Integer, d As Double, word, s As String
For i = 1 To 6
  whole.Append i * 5 Mod 7 - 3
  small.Append 1 - i Mod 3 * 0.75
  large.Append -i / 2
  words.Append NthField("pear,Fig,,apple,Quince,date", ",", i)
Next
whole.Sort
small.Sort()
large.sort
words.Sort
none.Sort
For i = 0 To 5
  Print Str(whole(i)) + " " + Str(small(i)) + " " + Str(large(i)) + " [" + words(i) + "]"
Next
' expect: -2 -0.5 -3 []
' expect: -1 -0.5 -2.5 [apple]
' expect: 0 0.25 -2 [date]
' expect: 1 0.25 -1.5 [Fig]
' expect: 2 1 -1 [pear]
' expect: 3 1 -0.5 [Quince]

'=== Sort loses nothing among NaNs
Dim a() As Double
Dim d, sum As Double
Dim i As Integer
For i = 1 To 100
  a.Append 101 - i
  a.Append 0 / 0
Next
a.Sort
For Each d In a
  If d = d Then
    sum = sum + d
  End If
Next
Print Str(sum) + " " + Str(Ubound(a)) ' expect: 5050 199

'=== Redim keeps what fits
Dim a(2) As String
Dim m(1, 2) As Integer
Dim size As Integer
a(0) = "x" + Str(0)
a(2) = "x" + Str(2)
Redim a(Len("four"))
Print a(0) + a(2) + a(4) + " " + Str(Ubound(a)) ' expect: x0x2 4
Redim a(0.9)
Redim a(size + 2)
Print a(0) + a(2) ' expect: x0
Redim a(-1)
Print Str(Ubound(a)) ' expect: -1
m(1, 0) = 10
m(0, 1) = 1
m(1, 1) = 11
m(1, 2) = 12
Redim m(3, 1)
Redim m(3, 2)
Print Str(m(1, 0)) + " " + Str(m(0, 1)) + " " + Str(m(1, 1)) + " " + Str(m(1, 2)) + Str(m(3, 2)) ' expect: 10 1 11 00

'=== an array parameter is the caller's array
Sub Fill(a() As String, b() As String)
  Redim a(1)
  b(1) = "x" + Str(Ubound(b))
  a.Append "y"
End Sub
Sub Relay(a() As String)
  Fill a, a
End Sub
Dim list() As String
Relay list
Print list(1) + list(2) ' expect: x1y

'=== array fields
Class Grid
  before As Integer
  items(2) As String
  open(-1) As Integer
  cells(1, 1) As Double
  after As Integer
  Sub Add(n As Integer)
    open.Append n
    after = after + open(0)
  End Sub
End Class
Sub Use(g As Grid)
  g.items(1) = g.items(1) + "i"
  g.cells(1, 0) = g.cells(1, 0) + 1.5
End Sub
Dim a, b As Grid
a = New Grid
b = New Grid
Use a
Use a
a.Add 3
a.Add 4
Print a.items(1) + Str(a.cells(1, 0)) + Str(a.open(1)) + Str(a.before) + Str(a.after) ' expect: ii3406
Print "[" + b.items(1) + "]" + Str(Ubound(b.open)) + Str(Ubound(a.open)) ' expect: []-11

'=== an element is checked when a class or interface is wanted
Interface Named
  Function Name() As String
End Interface
Class Cat
  Implements Named
  Function Name() As String
    Return "cat"
  End Function
End Class
Class Dog
End Class
Dim pets(2) As Cat
Function First() As Cat
  Return pets(0)
End Function
Dim c As Cat, n As Named
pets(0) = New Cat
pets(2) = New Dog
n = pets(0)
Print n.Name + First().Name + Cat(pets(0)).Name ' expect: catcatcat
For Each c In pets
  Print StringValue(c IsA Cat)
Next
' expect: True
' expect: False
' runtime error: RuntimeException at line 23

'=== an element has no members of its own
Class C
  n As Integer
End Class
Dim a(0) As C
DebugPrint a(0).n
' compile error: 11

'=== an element does not fit a parameter of a class
Class C
End Class
Sub S(x As C)
End Sub
Dim a(0) As C
S a(0)
' compile error: 9

'=== reading past the end
Dim a(2) As Integer
Print Str(a(3))
' runtime error: OutOfBoundsException at line 1

'=== writing before the start
Dim a(2) As Integer
a(-1) = 1
' runtime error: OutOfBoundsException at line 2

'=== each dimension is checked
Dim m(1, 5) As Integer
m(2, 0) = 1
' runtime error: OutOfBoundsException

'=== an index whose offset would wrap
Dim a(2) As Double
a(&H20000000) = 1
' runtime error: OutOfBoundsException

'=== an empty dimension leaves no elements
Dim m(-1, 5) As Integer
Print Str(Ubound(m)) ' expect: -1
m(0, 0) = 1
' runtime error: OutOfBoundsException

'=== inserting past the end
Dim a(0) As Integer
a.Insert 2, 1
' runtime error: OutOfBoundsException at line 2

'=== removing past the end
Dim a(0) As String
a.Remove 1
' runtime error: OutOfBoundsException at line 2

'=== popping an empty array
Dim a() As Object
a.Pop
' runtime error: OutOfBoundsException at line 2

'=== an array too large for memory
Dim a(2147483647) As Double
Print "never"
' runtime error: RuntimeException at line 0

'=== a size that wraps to nothing
Dim m(0, 0) As Integer
Redim m(65535, 65535)
' runtime error: RuntimeException at line 2

'=== indexing a number
Dim n As Integer
DebugPrint n(1)
' compile error: 16 at line 1

'=== assigning to an element of a number
Dim n As Integer
n(1) = 2
' compile error: 16 at line 2
' compile error: ...

'=== too few indexes
Dim m(1, 1) As Integer
m(1) = 1
' compile error: 17 at line 2

'=== too many indexes
Dim a(1) As Integer
DebugPrint a(1, 1)
' compile error: 18 at line 1

'=== an index must be a number
Dim a(1) As Integer
DebugPrint a("1")
' compile error: 2 at line 1

'=== an array is not assigned whole
Dim a(1) As Integer, b(1) As Integer
a = b
' compile error: 19 at line 2

'=== nor is it given a number
Dim a(1) As Integer
a = 1
' compile error: 2
' compile error: 19

'=== an array field is no value
Class C
  items(1) As Integer
End Class
Dim x As C, n As Integer
n = x.items
' compile error: 20 at line 5
' compile error: ...

'=== an array parameter has one dimension
Sub S(a() As Integer)
End Sub
Dim m(1, 1) As Integer
S m
' compile error: 9

'=== an array parameter does not convert
Sub S(a() As Double)
End Sub
Dim whole(1) As Integer
S whole
' compile error: 9

'=== Redim of an unknown name
Redim a(1)
' compile error: 11 at line 1

'=== Redim of a number
Dim n As Integer
Redim n(1)
' compile error: 16 at line 2

'=== Redim with too few bounds
Dim m(1, 1) As Integer
Redim m(2)
' compile error: 17

'=== Redim with too many bounds
Dim a() As Integer
Redim a(1, 2)
' compile error: 18

'=== methods need one dimension
Dim m(1, 1) As Integer
m.Append 1
' compile error: 18 at line 2

'=== Append without a value
Dim a() As Integer
a.Append()
' compile error: 7

'=== Append with two values
Dim a() As Integer
a.Append 1, 2
' compile error: 6
' compile error: ...

'=== Insert with one argument
Dim a() As Integer
a.Insert 1
' compile error: 7

'=== Insert with three arguments
Dim a() As Integer
a.Insert 0, 1, 2
' compile error: 6

'=== Remove without an index
Dim a() As Integer
a.Remove
' compile error: 7

'=== Remove with two indexes
Dim a() As Integer
a.Remove 1, 2
' compile error: 6
' compile error: 2

'=== Pop with an argument
Dim a() As Integer
DebugPrint a.Pop(1)
' compile error: 6

'=== Booleans are not sorted
Dim a() As Boolean
a.Sort
' compile error: 12 at line 2

'=== another object's array takes methods, For Each and a parameter, and lives while its owner is dropped
Class Order
  items() As String
End Class
Dim order, none As Order
Dim item As String
Function Last(list() As String) As String
  order = none
  Return list(Ubound(list))
End Function
order = New Order
order.items.Append "tea"
order.items.Insert 0, "milk"
order.items.Append "bread"
order.items.Sort
order.items.Remove 1
For Each item In order.items
  Print item
Next
' expect: bread
' expect: tea
Print Last(order.items) ' expect: tea

'=== what Pop gives is checked like an element
Class Cat
  lives As Integer
End Class
Class Dog
End Class
Dim pets() As Object
Dim pet As Cat
pets.Append New Dog
pets.Append New Cat
pet = pets.Pop
Print Str(pet.lives) ' expect: 0
pet = pets.Pop ' runtime error: RuntimeException at line 11
