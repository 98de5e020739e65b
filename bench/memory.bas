' Makes and drops five million each of objects, strings, arrays and Variants.
Class Parcel
  label As String
End Class

Function Handle(n As Integer) As Integer
  Dim parcel As Parcel
  Dim weights(7) As Double
  Dim wrapped, note As Variant
  parcel = New Parcel
  parcel.label = "parcel number " + Str(n)
  wrapped = parcel
  note = parcel.label
  weights.Append n
  Return Ubound(weights) - 7
End Function

Dim i, count As Integer
For i = 1 To 5000000
  count = count + Handle(i)
Next
Print Format(count, "0")
