#pragma once

#include "devhost/Image.h"

namespace devhost {

// The form in which a picture's description hands out its pixels.
struct DibFormat {
    int depth = 32;  // 1, 4, 8, 16, 24 or 32.
    bool bottomUp = false;
    bool fullPalette = true;  // Up to depth 8: an entry for every value, or only those in use and their count.
    bool rgb565 = false;      // At depth 16: bit fields with six bits of green, in place of five for each channel.
};

// The header, the colour table and the rows. Up to depth 8 the table lists the image's colours in the order in which
// they first appear; throws Error when they are too many.
std::vector<uint8_t> PackDib(const Image& image, const DibFormat& format);

}  // namespace devhost
