// A small GIF writer for pictures of up to 256 colours: each pixel is written
// as its own code, with a clear code often enough that the code width stays
// at nine bits. Larger than a compressing writer, but simple and valid.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace demo {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
};

struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // palette indexes, row by row
    std::array<Rgb, 256> palette{};
    int transparentIndex = -1;  // -1: none

    IndexedImage(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w * h), 0) {}
    void set(int x, int y, std::uint8_t index) { pixels[static_cast<std::size_t>(y * width + x)] = index; }
};

std::string writeGif(const IndexedImage& image);

} // namespace demo
