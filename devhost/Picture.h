// The host's classes Picture and Graphics.
#pragma once

#include "devhost/Canvas.h"
#include "devhost/Object.h"
#include "devhost/PackedDib.h"

namespace devhost {

// A picture is always drawn in full colour; `format` is how its description presents it.
Object NewPicture(const Image& image, const DibFormat& format = {});

// A Graphics object that draws through `dc`, and keeps the context's owner alive if there is one.
Object NewGraphics(HDC dc, Object owner = {});

// The context through which a Graphics object draws, or the one that holds a picture. Nil for nil.
HDC DcOf(const Object& graphicsOrPicture);

void OfferPictureServices(ServiceTable& services);

}  // namespace devhost
