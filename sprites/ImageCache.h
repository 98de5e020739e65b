#pragma once

#include <memory>

#include "host/HostReference.h"
#include "host/mxcSimpleVector.h"
#include "sprites/OffscreenBitmap.h"

// The masked bitmaps of a surface's sprites, one for each picture in use. A bitmap keeps the pixels and the depth that
// it was made with until its last user lets go.
class ImageCache {
public:
    // Nil for a nil picture.
    const OffscreenBitmap* AcquireCachedBitmap(HostObject picture, int32_t depth);
    void ReleaseCachedBitmap(HostObject picture);
    void Clear() { entries.Clear(); }

    // No bitmap in the cache is wider or higher.
    int32_t LongestSide() const { return longestSide; }

private:
    struct CacheEntry {
        HostObjectRef picture;
        std::unique_ptr<OffscreenBitmap> bitmap;
        int32_t useCount = 0;
    };

    static HostObject PictureOf(const CacheEntry& entry);
    void Measure(const OffscreenBitmap& bitmap);

    mxcSimpleVector<CacheEntry> entries;
    int32_t longestSide = 0;
};
