// Elementary functions computed with the x87's 64-bit significands and rounded once, named as those of <cmath> that
// they stand in for. They mend two things: the host may have set the x87 to round to 53 bits or fewer, and the x87
// knows only 66 bits of pi, which leaves the sine of a large angle, or of one near pi, with few correct digits or none.
#pragma once

namespace x87 {

double acos(double x);
double asin(double x);
double atan(double x);
double cos(double x);
double exp(double x);
double log(double x);
double pow(double x, double y);
double sin(double x);
double tan(double x);

}  // namespace x87
