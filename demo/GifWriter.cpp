/*
 * Encodes an IndexedImage as a GIF89a file: a header with the full 256-entry palette, an optional
 * transparency block, one image descriptor, then LZW data that never compresses. CodeWriter packs
 * nine-bit codes into bytes, least significant bit first, and writeGif cuts the packed bytes into
 * sub-blocks of at most 255 bytes.
 */
#include "demo/GifWriter.h"

#include <algorithm>

namespace demo {
namespace {

class CodeWriter final {
public:
    // Places the code above the pending bits. Fewer than 8 bits are pending between calls, so with
    // nine-bit codes at most 16 bits are held at once.
    void put(unsigned code, int width)
    {
        m_bits |= static_cast<std::uint32_t>(code) << m_count;
        m_count += width;
        while (m_count >= 8) {
            m_bytes.push_back(static_cast<char>(m_bits & 0xFF));
            m_bits >>= 8;
            m_count -= 8;
        }
    }
    // Pads the last partial byte with zero bits and hands the bytes over, so one writer serves one
    // image.
    std::string finish()
    {
        if (m_count > 0)
            m_bytes.push_back(static_cast<char>(m_bits & 0xFF));
        return std::move(m_bytes);
    }

private:
    std::string m_bytes;
    std::uint32_t m_bits = 0;
    int m_count = 0;
};

void put16(std::string& out, int value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

} // namespace

std::string writeGif(const IndexedImage& image)
{
    std::string out = "GIF89a";
    put16(out, image.width);
    put16(out, image.height);
    out += static_cast<char>(0xF7);  // global colour table of 256 entries
    out += '\0';
    out += '\0';
    for (const Rgb& colour : image.palette) {
        out += static_cast<char>(colour.r);
        out += static_cast<char>(colour.g);
        out += static_cast<char>(colour.b);
    }
    if (image.transparentIndex >= 0) {
        out += "\x21\xF9\x04\x01";
        put16(out, 0);
        out += static_cast<char>(image.transparentIndex);
        out += '\0';
    }
    out += '\x2C';
    put16(out, 0);
    put16(out, 0);
    put16(out, image.width);
    put16(out, image.height);
    out += '\0';
    out += '\x08';  // minimum code size: 8 bits

    // After a clear code the decoder's table starts at 258 and widens to ten
    // bits at 512; a clear every 250 pixels keeps it well below that.
    constexpr unsigned Clear = 256, End = 257;
    CodeWriter codes;
    int sinceClear = 0;
    codes.put(Clear, 9);
    for (std::uint8_t pixel : image.pixels) {
        if (sinceClear == 250) {
            codes.put(Clear, 9);
            sinceClear = 0;
        }
        codes.put(pixel, 9);
        ++sinceClear;
    }
    codes.put(End, 9);
    const std::string data = codes.finish();
    // A 16×16 badge gives clear, 250 pixels, clear, 6 pixels and end: 259 codes, 2331 bits, 292
    // bytes, sent as blocks of 255 and 37.
    for (std::size_t pos = 0; pos < data.size(); pos += 255) {
        const std::size_t length = std::min<std::size_t>(255, data.size() - pos);
        out += static_cast<char>(length);
        out.append(data, pos, length);
    }
    // A zero-length block ends the image data, and the trailer byte ends the file.
    out += '\0';
    out += '\x3B';
    return out;
}

} // namespace demo
