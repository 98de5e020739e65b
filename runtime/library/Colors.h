// The built-ins that make a Color or take one apart. A Color is &hRRGGBB; the components that are Doubles run from 0
// to 1, and are truncated, not rounded, on their way into a Color.
#pragma once

#include <cstdint>

namespace colors {

int32_t Red(int32_t color);
int32_t Green(int32_t color);
int32_t Blue(int32_t color);

double Hue(int32_t color);
double Saturation(int32_t color);
double Value(int32_t color);

double Cyan(int32_t color);
double Magenta(int32_t color);
double Yellow(int32_t color);

// These clamp each component to its range, except that a hue outside it counts as 0.
int32_t FromRgb(int32_t red, int32_t green, int32_t blue);
int32_t FromCmy(double cyan, double magenta, double yellow);
int32_t ColorFromHsv(double hue, double saturation, double value);

}  // namespace colors
