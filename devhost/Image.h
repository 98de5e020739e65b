#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace devhost {

using Color = uint32_t;  // 0xRRGGBB, as in the host's language.

inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Rect&) const = default;
};

// Pixels as a plain value: what pictures are made from, and what is read back from a window.
struct Image {
    Image() = default;
    Image(int columns, int rows, Color color = kBlack)
        : width(columns), height(rows), pixels(size_t(columns) * rows, color) {}

    // Asks colorAt(x, y) for each pixel.
    template <typename Function>
    static Image Generate(int columns, int rows, Function colorAt) {
        Image image(columns, rows);
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < columns; ++x) image.At(x, y) = colorAt(x, y);
        }
        return image;
    }

    Color& At(int x, int y) { return pixels[size_t(y) * width + x]; }
    Color At(int x, int y) const { return pixels[size_t(y) * width + x]; }
    bool operator==(const Image&) const = default;

    int width = 0;
    int height = 0;
    std::vector<Color> pixels;  // Row by row from the top.
};

// Throws Error when the file cannot be written.
void SavePng(const Image& image, const std::string& path);

}  // namespace devhost
