/*
 * Writes an image to a PNG file with stb_image_write, after unpacking each pixel into three bytes.
 */
#include "devhost/Image.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "devhost/Error.h"

namespace devhost {

void SavePng(const Image& image, const std::string& path) {
    constexpr int kChannels = 3;
    std::vector<uint8_t> bytes;
    for (const Color color : image.pixels) {
        // Red, green, then blue: 0x102030 becomes 0x10, 0x20, 0x30. The conversion to a byte drops
        // the higher bits.
        for (const int shift : {16, 8, 0}) bytes.push_back(color >> shift);
    }
    if (!stbi_write_png(path.c_str(), image.width, image.height, kChannels, bytes.data(), image.width * kChannels)) {
        throw Error("cannot write " + path);
    }
}

}  // namespace devhost
