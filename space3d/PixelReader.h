#pragma once

#include <memory>

#include "host/ControlRecords.h"
#include "platform/quesa/Quesa.h"

// Reads a host picture, which stays locked for as long as the reader lives. A texel is the four bytes alpha, red,
// green, blue.
class PixelReader {
public:
    explicit PixelReader(HostObject itsPicture);
    virtual ~PixelReader();
    PixelReader(const PixelReader&) = delete;
    PixelReader& operator=(const PixelReader&) = delete;

    // The first stored row, or nil when the pixels cannot be read.
    virtual const uint8_t* Bits() const = 0;
    virtual size_t RowBytes() const = 0;
    virtual size_t PixelStep() const = 0;
    virtual Q3PixelType PixelType() const = 0;
    virtual int32_t Width() const { return description.width; }
    virtual int32_t Height() const { return description.height; }

    virtual void PutPixelWithAlpha(uint8_t* texel, const uint8_t* source, uint8_t alpha) const = 0;

    // Pure white becomes transparent, and every other colour opaque.
    virtual void PutPixel(uint8_t* texel, const uint8_t* source) const = 0;

protected:
    HostObject picture;
    PictureDescription description;
};

// For a picture whose data is a packed device-independent bitmap. Whatever its depth, a pixel that the reader shows
// begins with the bytes blue, green, red. Nil when memory runs out.
std::unique_ptr<PixelReader> NewDibPixelReader(HostObject picture);
