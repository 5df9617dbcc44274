/*
 * Decodes a PNG row by row, premultiplies each row that is not opaque, and stores the rows
 * bottom-up. At full size a row is decoded straight into its final place; otherwise a single row
 * buffer feeds a PictureReducer that writes into the result's pixels.
 */
#include "platform/Render/PictureDecoding.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/common.hpp>

#include "platform/Render/PictureReducer.h"
#include "platform/Render/PngRowReader.h"
#include "platform/Render/PremultipliedAlpha.h"

namespace Platform {
namespace {

// A 3840-pixel-wide picture decodes 64 rows in about 2 ms.
constexpr int c_RowsBetweenStopTests = 64;

}  // namespace

glm::ivec2 ReducedSize(glm::ivec2 size, float scale)
{
    // Halves round away from zero: 5 pixels at 0.5 give 2.5, so 3. One pixel at 0.2 rounds to 0
    // and is raised to 1.
    return {std::max(1, static_cast<int>(std::lround(static_cast<float>(size.x) * scale))),
            std::max(1, static_cast<int>(std::lround(static_cast<float>(size.y) * scale)))};
}

DecodedPicture DecodePackagePicture(std::span<const uint8_t> png, float scale, const std::function<bool()>& stop)
{
    // Written as a negated test so that NaN, which fails both comparisons, is rejected too.
    if (!(scale > 0.0f && scale <= 1.0f))
        throw std::invalid_argument("A picture is decoded at a scale above 0 and at most 1, not " + std::to_string(scale));
    PngRowReader reader(png, true);
    DecodedPicture picture;
    picture.SourceSize = {reader.Width(), reader.Height()};
    picture.Size = glm::min(ReducedSize(picture.SourceSize, scale), picture.SourceSize);
    picture.Pixels.resize(static_cast<size_t>(picture.Size.x) * picture.Size.y * 4);

    // Each row is made final while it is fresh in the cache; opaque rows need no premultiplying.
    const auto checkStop = [&](int y) {
        // Row 0 is tested as well, so an unwanted picture stops before its first row is decoded.
        if (stop && y % c_RowsBetweenStopTests == 0 && stop())
            throw DecodeStopped();
    };
    const size_t stride = static_cast<size_t>(picture.SourceSize.x) * 4;
    if (picture.Size == picture.SourceSize) {
        // Straight into its place: the file's top row is the texture's last.
        for (int y = 0; y < picture.SourceSize.y; ++y) {
            // In a picture of 3 rows, file row 0 lands in row 2.
            std::span<uint8_t> row(picture.Pixels.data() + static_cast<size_t>(picture.SourceSize.y - 1 - y) * stride,
                                   stride);
            checkStop(y);
            reader.NextRow(row);
            if (!IsOpaque(row))
                PremultiplyAlpha(row);
        }
        return picture;
    }
    PictureReducer reducer(picture.SourceSize, picture.Size, picture.Pixels);
    std::vector<uint8_t> row(stride);
    for (int y = 0; y < picture.SourceSize.y; ++y) {
        checkStop(y);
        reader.NextRow(row);
        // This must come before the averaging, or the colour of transparent pixels would bleed
        // into their neighbours.
        if (!IsOpaque(row))
            PremultiplyAlpha(row);
        reducer.AddRow(row);
    }
    return picture;
}

}  // namespace Platform
