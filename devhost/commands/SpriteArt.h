// The pictures of the sprite example, computed so that it needs no files. White is transparent.
#pragma once

#include "devhost/Image.h"

namespace devhost {

inline constexpr int kTileSize = 64;
inline constexpr int kSaucerRadius = 36;

// Repeats without a seam.
Image SeaArt();

// Paints over a piece of the sea whose corner lies at (left, top) in the world.
void PaintIslands(Image& sea, int left, int top);

Image SaucerArt();
Image BalloonArt(int radius, Color color);

// Every other pixel of the shape, dark.
Image ShadowArt(const Image& shape);

}  // namespace devhost
