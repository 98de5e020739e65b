/*
 * Shares one masked bitmap among the sprites with the same picture by counting its users, and
 * tracks the longest side for the collision search.
 */
#include "sprites/ImageCache.h"

#include "sprites/Blitter.h"
#include "sprites/IndexOf.h"

HostObject ImageCache::PictureOf(const CacheEntry& entry) {
    return entry.picture.Get();
}

void ImageCache::Measure(const OffscreenBitmap& bitmap) {
    longestSide = std::max({longestSide, bitmap.Width(), bitmap.Height()});
}

const OffscreenBitmap* ImageCache::AcquireCachedBitmap(HostObject picture, int32_t depth) {
    if (!picture) return nullptr;
    const size_t index = IndexOf(entries, picture, PictureOf);
    if (index == entries.Count()) {
        // The new entry lands at the old count, which is the index already held.
        entries.Append({HostObjectRef::Share(picture), Blitter::NewPictureBitmap(picture, depth, true)});
        Measure(*entries[index].bitmap);
    }
    ++entries[index].useCount;
    return entries[index].bitmap.get();
}

void ImageCache::ReleaseCachedBitmap(HostObject picture) {
    const size_t index = IndexOf(entries, picture, PictureOf);
    if (index == entries.Count() || --entries[index].useCount > 0) return;
    entries.Remove(index);
    // The bitmap that went may have been the longest, so the rest are measured anew.
    longestSide = 0;
    for (const CacheEntry& entry : entries) Measure(*entry.bitmap);
}
