#include "tarvo/Resampler.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace TarvoLib {

namespace {

struct Tap {
    int32_t Index;
    float Weight;
};

// For each new pixel along one axis, the old pixels it draws on and their weights (summing to 1).
struct AxisFilter {
    std::vector<size_t> First;  // new pixel i uses Taps[First[i] .. First[i + 1])
    std::vector<Tap> Taps;
};

AxisFilter MakeFilter(int32_t from, int32_t to)
{
    AxisFilter filter;
    filter.First.reserve(static_cast<size_t>(to) + 1);
    for (int64_t i = 0; i < to; ++i) {
        filter.First.push_back(filter.Taps.size());
        if (to <= from) {
            // In units of 1/(from*to) of the old axis: old pixel j spans [j*to, (j+1)*to), new pixel i
            // spans [i*from, (i+1)*from). Integer overlaps keep whole-factor reductions exact.
            const int64_t begin = i * from;
            const int64_t end = begin + from;
            for (int64_t j = begin / to; j * to < end; ++j) {
                const int64_t overlap = std::min(end, (j + 1) * to) - std::max(begin, j * to);
                if (overlap > 0)
                    filter.Taps.push_back({static_cast<int32_t>(j), static_cast<float>(overlap) / static_cast<float>(from)});
            }
        } else {
            // Centre of new pixel i in old pixel coordinates, where old pixel j's centre is j.
            const double centre = static_cast<double>(2 * i + 1) * from / (2.0 * to) - 0.5;
            const double floor = std::floor(centre);
            const auto t = static_cast<float>(centre - floor);
            const auto low = static_cast<int32_t>(std::clamp<double>(floor, 0, from - 1));
            const auto high = static_cast<int32_t>(std::clamp<double>(floor + 1, 0, from - 1));
            filter.Taps.push_back({low, 1.0f - t});
            filter.Taps.push_back({high, t});
        }
    }
    filter.First.push_back(filter.Taps.size());
    return filter;
}

uint8_t ToByte(float value)
{
    // The small bias keeps exact halves from falling to the lower side through float rounding.
    const float rounded = std::floor(value + 0.5f + 1e-3f);
    return static_cast<uint8_t>(std::clamp(rounded, 0.0f, 255.0f));
}

}  // namespace

Pixmap Resample(const Pixmap& source, int32_t width, int32_t height)
{
    const int channels = BytesPerPixel(source.Format);
    const bool alpha = source.Format == TARVO_FORMAT_RGBA;
    const size_t w0 = static_cast<size_t>(source.Width);
    const size_t h0 = static_cast<size_t>(source.Height);
    const size_t w1 = static_cast<size_t>(width);
    const size_t h1 = static_cast<size_t>(height);
    const AxisFilter across = MakeFilter(source.Width, width);
    const AxisFilter down = MakeFilter(source.Height, height);

    // Working values: colour premultiplied by alpha (0..255 * 0..255) and alpha, as floats.
    std::vector<float> input(w0 * h0 * static_cast<size_t>(channels));
    for (size_t p = 0; p < w0 * h0; ++p) {
        const uint8_t* px = &source.Pixels[p * channels];
        float* out = &input[p * channels];
        const float a = alpha ? px[3] : 1.0f;
        for (int c = 0; c < 3; ++c)
            out[c] = px[c] * a;
        if (alpha)
            out[3] = a;
    }

    // Across each row, then down each column.
    std::vector<float> rows(w1 * h0 * static_cast<size_t>(channels), 0.0f);
    for (size_t y = 0; y < h0; ++y)
        for (size_t x = 0; x < w1; ++x) {
            float* out = &rows[(y * w1 + x) * channels];
            for (size_t t = across.First[x]; t < across.First[x + 1]; ++t) {
                const float* in = &input[(y * w0 + across.Taps[t].Index) * channels];
                for (int c = 0; c < channels; ++c)
                    out[c] += in[c] * across.Taps[t].Weight;
            }
        }
    input.clear();
    input.shrink_to_fit();

    Pixmap result;
    result.Width = width;
    result.Height = height;
    result.Format = source.Format;
    result.Pixels.resize(PixelBytes(width, height, source.Format));
    std::vector<float> sum(static_cast<size_t>(channels));
    for (size_t y = 0; y < h1; ++y)
        for (size_t x = 0; x < w1; ++x) {
            std::fill(sum.begin(), sum.end(), 0.0f);
            for (size_t t = down.First[y]; t < down.First[y + 1]; ++t) {
                const float* in = &rows[(static_cast<size_t>(down.Taps[t].Index) * w1 + x) * channels];
                for (int c = 0; c < channels; ++c)
                    sum[c] += in[c] * down.Taps[t].Weight;
            }
            uint8_t* out = &result.Pixels[(y * w1 + x) * channels];
            const float a = alpha ? sum[3] : 1.0f;
            const uint8_t alphaByte = ToByte(a);
            // A pixel that ends up fully transparent has no colour worth keeping.
            for (int c = 0; c < 3; ++c)
                out[c] = alphaByte > 0 ? ToByte(sum[c] / a) : 0;
            if (alpha)
                out[3] = alphaByte;
        }
    return result;
}

}  // namespace TarvoLib
