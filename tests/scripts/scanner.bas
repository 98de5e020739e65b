'=== only comments and blank lines

' Nothing to run.

'=== three kinds of comment
Print "a" // Print "hidden"
Print "b" rem Print "hidden"
Rem
Print "c" '
Print "it's // not Rem a comment"
' expect: a
' expect: b
' expect: c
' expect: it's // not Rem a comment

'=== names and keywords ignore case
DIM Remark, _under_1, ~tilde, Iffy aS iNtEgEr
REMARK = 1
_UNDER_1 = 2
~Tilde = 3
	iffy	=	4
pRiNt STR(remark + _under_1 + ~tilde + IFFY) ' expect: 10

'=== integer literals
Print StringValue(2147483647) ' expect: 2147483647
Print Str(0000000007) ' expect: 7
Print Str(&H1F) + " " + Str(&hff) + " " + Str(&O17) + " " + Str(&b101) ' expect: 31 255 15 5
Print Str(&HFFFFFFFF) ' expect: -1
Print Hex(&H123456789) ' expect: 23456789
Print Str(&H) ' expect: 0

'=== a literal with a point or too many digits is a Double
Print Str(1.5) + " " + Str(1.) + " " + Str(.25) ' expect: 1.5 1 0.25
Print Str(VarType(1.)) ' expect: 5
Print Str(VarType(2147483647)) ' expect: 2
Print Str(VarType(2147483648)) ' expect: 5
Print Str(VarType(00000000007)) ' expect: 5
Print Format(12345678901, "0") ' expect: 12345678901

'=== a fraction is summed digit by digit
Print StringValue(0.3 = 3 / 10) ' expect: False
Print StringValue(0.3 = 3 * 0.1) ' expect: True

'=== string literals
Print "say ""hi""" ' expect: say "hi"
Print Str(Len("")) + Str(Len("""")) ' expect: 01
Print "a\n" ' expect: a\n

'=== a line end inside a literal belongs to it and is not counted
Dim s As String
s = "a
b"
Print Str(Asc(Mid(s, 2))) ' expect: 10
Print Str(1 \ 0)
' runtime error: RuntimeException at line 3

'=== a literal of several lines in a Function hides no later declaration
Function Lines() As String
  Return "a
End Function
"
End Function
Function Later() As String
  Return "found"
End Function
Print Str(Len(Lines())) ' expect: 15
Print Later() ' expect: found

'=== only the first equals sign after one word assigns
Dim a, b As Integer
Dim same As Boolean
Sub Show(flag As Boolean)
  Print StringValue(flag)
End Sub
same = a = b
Show same ' expect: True
Show a = 1 ' expect: False
Show (a = b) ' expect: True
Show 0 = a ' expect: True
Show a = b = same ' expect: True

'=== a condition may not begin with a parenthesised left side of equals
Dim a, b As Integer
If (a) = b Then
End If
' compile error: 1 at line 1

'=== nor with a fraction without a leading digit
Dim d As Double
If .5 = d Then
End If
' compile error: 1 at line 1

'=== there is no exponent form
Print Str(1E5)
' compile error: 1 at line 0

'=== a digit outside the base ends the literal
Print Str(&B102)
' compile error: 1 at line 0

'=== there is no line continuation
Print "a" + _
  "b"
' compile error: 11 at line 1

'=== an expression cannot go on in the next line
Print ("a" +
  "b")
' compile error: 1 at line 1

'=== an ampersand does not join strings
Print "a" & "b"
' compile error: 1 at line 0

'=== directives are not accepted
#if True
#endif
' compile error: 1 at line 0
