' A temporary may keep an object until its scope ends, so these cases make and use objects inside routines and look at
' the outcome after the routine has returned.

'=== the destructor runs once, when the last reference goes
Class Tracer
  tag As String
  Sub Tracer(text As String)
    tag = text
    Print "+" + tag
  End Sub
  Sub ~Tracer()
    Print "~" + tag
  End Sub
End Class
Sub Make(ByRef t As Tracer, tag As String)
  t = New Tracer(tag)
End Sub
Sub Discard()
  DebugPrint New Tracer("unused")
End Sub
Sub Locals()
  Dim first, second As Tracer
  Make second, "2"
  Make first, "1"
  Print "leaving"
End Sub
Dim a, b, none As Tracer
Make a, "a" ' expect: +a
a = a
b = a
a = none
Print "still held" ' expect: still held
b = none ' expect: ~a
Discard ' expect: +unused
' expect: ~unused
Locals ' expect: +2
' expect: +1
' expect: leaving
' expect: ~1
' expect: ~2
Make b, "old" ' expect: +old
Make b, "b" ' expect: +b
' expect: ~old
Make a, "last" ' expect: +last
Exit
' expect: ~last
' expect: ~b

'=== an object ends with its destructor, then its fields in order, then its superclass
Class Member
  tag As String
  Sub Member(text As String)
    tag = text
  End Sub
  Sub ~Member()
    Print tag
  End Sub
End Class
Class Base
  inherited As Member
  Sub ~Base()
    Print "~Base with " + inherited.tag
  End Sub
End Class
Class Middle
  Inherits Base
End Class
Class Derived
  Inherits Middle
  first As Member
  list(1) As Member
  last As Member
  Sub Derived()
    last = New Member("last")
    list(1) = New Member("element 1")
    list(0) = New Member("element 0")
    first = New Member("first")
    inherited = New Member("inherited")
  End Sub
  Sub ~Derived()
    Print "~Derived with " + Name()
  End Sub
  Function Name() As String
    Return first.tag
  End Function
End Class
Sub Use()
  Dim b As Base
  b = New Derived
End Sub
Use
Print "done"
' expect: ~Derived with first
' expect: first
' expect: element 0
' expect: element 1
' expect: last
' expect: ~Base with inherited
' expect: inherited
' expect: done

'=== using an object neither ends it nor keeps it
Dim alive As Integer
Interface Viewed
  Sub Act()
End Interface
Class Counted
  Implements Viewed
  link As Counted
  items(0) As Object
  New Event Ping()
  Sub Counted()
    alive = alive + 1
  End Sub
  Sub ~Counted()
    alive = alive - 1
  End Sub
  Sub Act()
    Ping
  End Sub
  Sub Ping() Handles Event
  End Sub
End Class
Dim held, none As Counted
Function Same(x As Counted) As Counted
  Return x
End Function
Sub Make()
  held = New Counted
  held.link = New Counted
  held.items(0) = New Counted
End Sub
Sub Use(how As Integer, ByRef x As Counted)
  Dim local As Counted, view As Viewed, v As Variant, o As Object, pass As Integer
  For pass = 1 To 3
    Select Case how
    Case 1
      local = x
      local = held.link
    Case 2
      o = held.items(0)
      local = Counted(held.items(0))
    Case 3
      view = held
      view.Act
      Viewed(held.link).Act
    Case 4
      v = held
      o = v
      local = Counted(v.ObjectValue)
    Case 5
      held.Ping
      Same(held.link).Ping
    Case 6
      DebugPrint Same(Same(x)).link IsA Viewed
    Case 7
      held.link = held.link
      held.items(0) = held.items(0)
      x = x
    End Select
  Next
End Sub
Dim way As Integer
Dim report As String
For way = 1 To 7
  Make
  Use way, held
  Use way, held
  report = report + " " + Str(alive)
  held = none
  report = report + Str(alive)
Next
Print Trim(report) ' expect: 30 30 30 30 30 30 30

'=== every holder keeps its object and lets it go
Dim alive As Integer
Interface Viewed
End Interface
Class Counted
  Implements Viewed
  Sub Counted()
    alive = alive + 1
  End Sub
  Sub ~Counted()
    alive = alive - 1
  End Sub
End Class
Dim view, noView As Viewed, v, copy As Variant, o, none As Object
Dim list() As Counted, grid(1, 1) As Object
Sub Apply(action As Integer)
  Dim i As Integer
  Select Case action
  Case 1
    view = New Counted
    v = New Counted
    copy = v
    o = Viewed(New Counted)
    grid(1, 1) = New Counted
  Case 2
    view = noView
    v = 0
    o = none
  Case 3
    copy = "text"
    Redim grid(2, 1)
  Case 4
    Redim grid(2, 0)
    For i = 1 To 4
      list.Append New Counted
      list.Insert 0, New Counted
    Next
  Case 5
    list.Remove 3
  Case 6
    list.Pop
    o = list.Pop
  Case 7
    list(0) = list(1)
    o = none
  Case 8
    Redim list(1)
  Case 9
    Redim list(-1)
  End Select
End Sub
Dim number As Integer
Dim report As String
For number = 1 To 9
  Apply number
  report = report + Str(alive)
Next
Print report ' expect: 421876410

'=== leaving early releases everything
Dim alive As Integer
Class Counted
  tag As String
  Sub Counted(text As String)
    tag = text
    alive = alive + 1
  End Sub
  Sub ~Counted()
    alive = alive - 1
  End Sub
End Class
Function Leave(how As String, given As Counted) As String
  Dim list(2) As Counted, words(1, 1) As String, item As Counted, i As Integer
  For i = 0 To 2
    list(i) = New Counted(how + Str(i))
  Next
  For Each item In list
    words(1, 1) = item.tag + given.tag
    While Counted(list(1)).tag <> "" And New Counted("") IsA Object
      Select Case how + item.tag
      Case "returnreturn1"
        Return words(1, 1)
      Case "gotogoto1"
        GoTo out
      Else
        given = New Counted("+")
        Exit
      End Select
      Exit
    Wend
  Next
  out:
  Return words(1, 1) + "."
End Function
Sub Try(how As String)
  Print Leave(how, New Counted("-"))
End Sub
Try "return" ' expect: return1+
Try "goto" ' expect: goto1+.
Try "exit" ' expect: exit2+.
Print Str(alive) ' expect: 0

'=== a loop does not pile up its temporaries
Dim alive, most As Integer
Class Counted
  Sub Counted()
    alive = alive + 1
    most = Max(most, alive)
  End Sub
  Sub ~Counted()
    alive = alive - 1
  End Sub
End Class
Function Fresh() As Counted
  Dim local As Counted
  local = New Counted
  Return local
End Function
Sub Churn()
  Dim i As Integer, x As Counted, v As Variant, list() As Object
  For i = 1 To 200
    x = New Counted
    v = Fresh()
    list.Append Counted(v)
    x = Counted(list.Pop)
    DebugPrint Fresh()
  Next
End Sub
Churn
Print StringValue(most < 20) + " " + Str(alive) ' expect: True 0

'=== an object outlives the variable it was reached through
Class Node
  link As Node
  tag As String
  Sub Node(text As String, rest As Node)
    tag = text + "!"
    link = rest
  End Sub
  Sub ~Node()
    Print "~" + tag
  End Sub
  Sub Detach()
    Clear
    Print "still " + tag
  End Sub
End Class
Dim head, none As Node
Sub Clear()
  head = none
End Sub
Sub Build()
  head = New Node("a", New Node("b", New Node("c", none)))
End Sub
Sub Advance()
  head = head.link
End Sub
Sub Hold(x As Node)
  head = x.link
  Print "holding " + x.tag
End Sub
Build
Advance ' expect: ~a!
Hold head ' expect: holding b!
' expect: ~b!
head.Detach ' expect: still c!
' expect: ~c!
Print "done" ' expect: done

'=== a string outlives the place it was read from
Class Box
  text As String
End Class
Dim s As String, a(0) As String, b As Box, v As Variant
Function Spoil() As String
  s = "x" + Str(1)
  a(0) = "y" + Str(2)
  b = New Box
  v = "z" + Str(3)
  Return "|"
End Function
Sub Fill()
  s = "s" + Str(1)
  a(0) = "a" + Str(2)
  b = New Box
  b.text = "b" + Str(3)
  v = "v" + Str(4)
End Sub
Function Join(p As String, q As String, r As String, t As String) As String
  Return p + q + r + t
End Function
Sub Aliased(ByRef target As String, copy As String)
  target = target + Spoil()
  Print copy + " " + target
End Sub
Function Local() As String
  Dim words(0) As String
  words(0) = "w" + Str(5)
  Return words(0)
End Function
Dim i As Integer
For i = 1 To 2
  Fill
  Print Join(a(0), b.text, v, Spoil())
  Fill
  Aliased s, s
  Print Local() + Local()
Next
' expect: a2b3v4|
' expect: s1 s1|
' expect: w5w5
' expect: a2b3v4|
' expect: s1 s1|
' expect: w5w5

'=== reading strings and arrays through references leaves them intact
Class Box
  text As String
  words(0) As String
End Class
Dim b As Box, s As String, a(0) As String, i As Integer
Function Read(ByRef r As String) As String
  Dim word As String
  For Each word In a
  Next
  Return r + word + b.text + b.words(0)
End Function
b = New Box
s = Str(1)
a(0) = Str(2)
b.text = Str(3)
b.words(0) = Str(4)
For i = 1 To 5
  DebugPrint Read(s) + Str(i)
Next
Print Read(s) ' expect: 1234

'=== a store into a field whose object is dropped meanwhile spoils no other object
Class Box
  n As Integer
End Class
Dim target, other, none As Box
Sub Make()
  target = New Box
End Sub
Function Swap() As Integer
  target = none
  other = New Box
  Make
  Return 7
End Function
Make
target.n = Swap()
Print Str(target.n) + Str(other.n) ' expect: 00

'=== a destructor may grow the array that is being stored into
Dim list(0) As Object
Dim numbers() As Integer
Class Grower
  Sub ~Grower()
    Dim i As Integer
    For i = 1 To 100
      list.Append New Plain
    Next
    Redim numbers(0)
  End Sub
End Class
Class Plain
End Class
Class Marker
End Class
Sub Make()
  list(0) = New Grower
End Sub
Sub Overwrite()
  list(0) = New Marker
End Sub
Make
Overwrite
Print Str(Ubound(list)) + StringValue(list(0) IsA Marker) + StringValue(list(100) IsA Plain) + Str(numbers(0))
' expect: 100TrueTrue0

'=== a destructor may empty the array that its object is leaving
Dim alive As Integer
Dim list() As Object
Class Counted
  emptying As Boolean
  Sub Counted(flag As Boolean)
    emptying = flag
    alive = alive + 1
  End Sub
  Sub ~Counted()
    alive = alive - 1
    If emptying Then
      Redim list(-1)
    End If
  End Sub
End Class
Sub Fill()
  list.Append New Counted(False)
  list.Append New Counted(False)
  list.Append New Counted(True)
End Sub
Sub Take(how As Integer)
  Select Case how
  Case 1
    list(2) = New Counted(False)
  Case 2
    list.Remove 2
  Case 3
    list.Pop
  End Select
End Sub
Dim way As Integer
For way = 1 To 3
  Fill
  Take way
  Print Str(alive) + " " + Str(Ubound(list))
Next
' expect: 0 -1
' expect: 0 -1
' expect: 0 -1

'=== a destructor may assign the variable that is being assigned
Dim alive As Integer
Dim slot, none As Object
Class Counted
  meddling As Boolean
  Sub Counted(flag As Boolean)
    meddling = flag
    alive = alive + 1
  End Sub
  Sub ~Counted()
    alive = alive - 1
    If meddling Then
      slot = New Counted(False)
    End If
  End Sub
End Class
Sub Put(flag As Boolean)
  slot = New Counted(flag)
End Sub
Put True
Put False
Print Str(alive) ' expect: 1
slot = none
Print Str(alive) ' expect: 0

'=== a destructor that stores its own object runs once and spoils no other
Dim slot, saved, fresh, none As Phoenix
Class Phoenix
  tag As String
  Sub ~Phoenix()
    Print "~" + tag
    If tag = "first" Then
      saved = slot
    End If
  End Sub
End Class
Sub Make(ByRef p As Phoenix, text As String)
  p = New Phoenix
  p.tag = text
End Sub
Make slot, "first"
slot = none ' expect: ~first
Make fresh, "second"
saved = none
Print fresh.tag ' expect: second
' expect: ~second

'=== a destructor in the middle of a call disturbs no argument
Class Busy
  Sub ~Busy()
    DebugPrint Mid("abcdef", Len("ab"), Sum(1, 1, 1))
  End Sub
End Class
Function Sum(a As Integer, b As Integer, c As Integer) As Integer
  Return a * 100 + b * 10 + c
End Function
Function Digit(x As Busy, n As Integer) As Integer
  Dim y As Busy
  y = New Busy
  Return n
End Function
Dim i As Integer
For i = 1 To 2
  Print Str(Sum(i, Digit(New Busy, 4), Digit(New Busy, 5)))
Next
' expect: 145
' expect: 245

'=== a destructor at the end of the run still finds the global strings and arrays
Class Early
  text As String
End Class
Dim s As String
Dim first As Early
Dim list(1) As String
Class Late
  Sub ~Late()
    s = s + "more"
    If first IsA Early Then
      DebugPrint Len(first.text)
    End If
    first = New Early
    Print s + Str(Ubound(list))
  End Sub
End Class
Dim last As Late
Sub Make()
  s = "a" + Str(1)
  first = New Early
  first.text = "b" + Str(2)
  last = New Late
End Sub
Make
' expect: a1more1

'=== objects in a ring are never ended
Class Ring
  link As Ring
  Sub ~Ring()
    Print "never"
  End Sub
End Class
Dim a As Ring
a = New Ring
a.link = New Ring
a.link.link = a

'=== an error ends the run without destructors
Class Tracer
  Sub ~Tracer()
    Print "never"
  End Sub
End Class
Sub Fail(x As Tracer, text As String)
  Dim list(0) As String
  list(0) = text + text
  Print list(1)
End Sub
Fail New Tracer, Str(1)
' runtime error: OutOfBoundsException at line 8

'=== an error in a destructor is reported once
Class Faulty
  Sub ~Faulty()
    Print Str(1 \ 0)
  End Sub
End Class
Dim a, b As Faulty
a = New Faulty
b = New Faulty
' runtime error: RuntimeException at line 2

'=== reused memory starts empty
Class Cell
  n As Double
  text As String
  link As Cell
  New Event Ping()
End Class
Function Dirty() As Boolean
  Dim c As Cell, a(3) As Integer, found As Boolean
  c = New Cell
  found = c.n <> 0 Or c.text <> "" Or c.link IsA Object Or a(3) <> 0
  c.n = -1
  c.text = Str(1)
  c.link = New Cell
  a(3) = -1
  Return found
End Function
Print StringValue(Dirty() Or Dirty() Or Dirty()) ' expect: False

'=== a stored object belongs to its variable alone when the old value's destructor runs
Dim slot, none As Object
Class Noisy
  name As String
  Sub Noisy(text As String)
    name = text
  End Sub
  Sub ~Noisy()
    slot = none
    Print name
  End Sub
End Class
slot = New Noisy("old")
slot = New Noisy("new")
' expect: new
' expect: old

'=== an element that has been read outlives a Pop in the same expression
Dim a() As String
a.Append Str(12) + "abc"
Print a(0) + Str(Len(a.Pop)) ' expect: 12abc5
a.Append Str(34) + "def"
Print a(0) + (a.Pop + "!") ' expect: 34def34def!
