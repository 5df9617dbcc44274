#pragma once
// A PNG decoded one row at a time, top row first, as 8-bit RGBA with straight alpha: the pixels
// Png::Decode gives, without holding the whole picture, so a caller can turn each row into its
// final layout (premultiplied, reduced) while it is still in the cache. The common 8-bit files
// stream; rarer kinds (16-bit, interlaced, palette, transparent colour keys, a file gamma that
// differs from sRGB) are decoded whole by Png::Decode first and then handed out row by row.

#include <cstdint>
#include <memory>
#include <span>

namespace Platform {

class PngRowReader {
public:
    /// Reads the header of `bytes`, which must outlive the reader; throws PngError for a file that
    /// is not a PNG or past Png's size caps. With `skipDataChecksum` the zlib checksum of the pixel
    /// data is not verified (a tenth of the decoding time): only for files of our own package.
    explicit PngRowReader(std::span<const uint8_t> bytes, bool skipDataChecksum = false);
    ~PngRowReader();
    PngRowReader(const PngRowReader&) = delete;
    PngRowReader& operator=(const PngRowReader&) = delete;

    /// Width in pixels.
    int Width() const { return m_Width; }
    /// Height in pixels.
    int Height() const { return m_Height; }
    /// Decodes the next row from the top into `row` (Width() RGBA pixels); throws PngError for
    /// damaged data or a call past the last row, std::invalid_argument for a row of another size.
    void NextRow(std::span<uint8_t> row);

private:
    struct Stream;

    int m_Width = 0;
    int m_Height = 0;
    int m_NextRow = 0;
    std::unique_ptr<Stream> m_Stream;
};

}  // namespace Platform
