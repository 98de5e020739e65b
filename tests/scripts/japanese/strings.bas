'=== the searches ignore case the locale's way, and step over whole characters
Const fullB = &h8261
Print Str(InStr(Chr(&h8281) + Chr(&h8282), Chr(fullB))) + " " + Str(InStr(Chr(fullB + 1) + "a", "A")) ' expect: 2 2
Print Str(CountFields(Chr(&h8361) + "a", "a")) + " " + Str(InStr(Chr(&h8140) + "@", "@")) ' expect: 2 2

'=== half a character is sought in the text in upper case, where it begins a whole one
Dim lead As String
lead = ChrB(&h82)
Print Str(CountFields(lead + lead, lead)) ' expect: 2
Print Str(AscB(RightB(ReplaceAll(lead + lead, lead, "x"), 1))) ' expect: 130
Print Str(LenB(NthField(lead + lead, lead, 2))) ' expect: 1

'=== after half a character, the next search starts at the second byte and reads the text in upper case from there
' Greek small alpha and capital alpha are both &h839F in upper case, and &h9F leads a character of its own.
Print Str(CountFields(ChrB(&h83) + ChrB(&hBF) + ChrB(&h83) + ChrB(&h9F), ChrB(&h83))) ' expect: 2
