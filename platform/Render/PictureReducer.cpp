#include "platform/Render/PictureReducer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Platform {
namespace {

// One source row across: output pixel i sums the `taps` source pixels from First[i] on, each
// channel by the same weight. A fixed tap count (the common scales need 2 to 4) lets the compiler
// unroll it into a few four-wide multiply-adds per output pixel; 0 reads the count from `width`.
template <int c_Taps>
void ReduceAcross(const float* source, const std::vector<int>& first, const std::vector<float>& weights, int width,
                  int outputs, float* reduced)
{
    const int taps = c_Taps > 0 ? c_Taps : width;
    const float* weight = weights.data();
    for (int i = 0; i < outputs; ++i, weight += taps, reduced += 4) {
        const float* pixel = source + static_cast<size_t>(first[static_cast<size_t>(i)]) * 4;
        float sum[4] = {0, 0, 0, 0};
        for (int k = 0; k < taps; ++k)
            for (int c = 0; c < 4; ++c)
                sum[c] += weight[k] * pixel[k * 4 + c];
        for (int c = 0; c < 4; ++c)
            reduced[c] = sum[c];
    }
}

}  // namespace

PictureReducer::PictureReducer(glm::ivec2 from, glm::ivec2 to, std::span<uint8_t> out)
    : m_From(from), m_To(to), m_Out(out)
{
    if (to.x < 1 || to.y < 1 || to.x > from.x || to.y > from.y)
        throw std::invalid_argument("A picture of " + std::to_string(from.x) + "x" + std::to_string(from.y) +
                                    " cannot be reduced to " + std::to_string(to.x) + "x" + std::to_string(to.y));
    if (out.size() != static_cast<size_t>(to.x) * to.y * 4)
        throw std::invalid_argument("The reduced picture needs " + std::to_string(static_cast<size_t>(to.x) * to.y * 4) +
                                    " bytes, not " + std::to_string(out.size()));
    m_Columns = MakeTaps(from.x, to.x);
    m_Rows = MakeTaps(from.y, to.y);
    // Source row r adds to the output rows whose taps include it; this is the first of them.
    m_RowOutputs.assign(static_cast<size_t>(from.y), 0);
    for (int row = to.y - 1; row >= 0; --row)
        for (int source = m_Rows.First[static_cast<size_t>(row)]; source <= m_Rows.Last[static_cast<size_t>(row)]; ++source)
            m_RowOutputs[static_cast<size_t>(source)] = row;
    m_Source.assign((static_cast<size_t>(from.x) + m_Columns.Width) * 4, 0.0f);
    m_Reduced.assign(static_cast<size_t>(to.x) * 4, 0.0f);
    for (auto& sums : m_Sums)
        sums.assign(static_cast<size_t>(to.x) * 4, 0.0f);
}

PictureReducer::Taps PictureReducer::MakeTaps(int from, int to)
{
    // Output pixel i covers [i / s, (i + 1) / s) of the source (s = to / from <= 1); each source
    // pixel in it weighs the share of that span it covers, times s, so the weights sum to 1.
    const double scale = static_cast<double>(to) / from;
    std::vector<std::vector<float>> weights(static_cast<size_t>(to));
    Taps taps;
    for (int i = 0; i < to; ++i) {
        const double start = i / scale;
        const double end = std::min(static_cast<double>(from), (i + 1) / scale);
        const int first = static_cast<int>(std::floor(start));
        const int last = std::min(from - 1, static_cast<int>(std::ceil(end)) - 1);
        taps.First.push_back(first);
        taps.Last.push_back(last);
        for (int source = first; source <= last; ++source) {
            const double covered = std::min(end, source + 1.0) - std::max(start, static_cast<double>(source));
            weights[static_cast<size_t>(i)].push_back(static_cast<float>(std::max(0.0, covered) * scale));
        }
        taps.Width = std::max(taps.Width, last - first + 1);
    }
    // Every output gets as many taps, so the sums run without a test per pixel.
    for (auto& output : weights) {
        output.resize(static_cast<size_t>(taps.Width), 0.0f);
        taps.Weights.insert(taps.Weights.end(), output.begin(), output.end());
    }
    return taps;
}

void PictureReducer::AddRow(std::span<const uint8_t> rgba)
{
    if (m_NextRow >= m_From.y)
        throw std::logic_error("The reduced picture has all its rows");
    if (rgba.size() != static_cast<size_t>(m_From.x) * 4)
        throw std::invalid_argument("A source row holds " + std::to_string(m_From.x * 4) + " bytes, not " +
                                    std::to_string(rgba.size()));
    // Across: each output pixel sums its few source pixels, written once.
    float* source = m_Source.data();
    for (size_t i = 0; i < rgba.size(); ++i)
        source[i] = rgba[i];
    using Across = void (*)(const float*, const std::vector<int>&, const std::vector<float>&, int, int, float*);
    static constexpr Across c_Across[] = {ReduceAcross<0>, ReduceAcross<0>, ReduceAcross<2>, ReduceAcross<3>,
                                          ReduceAcross<4>};
    const Across across = m_Columns.Width < 5 ? c_Across[m_Columns.Width] : ReduceAcross<0>;
    across(source, m_Columns.First, m_Columns.Weights, m_Columns.Width, m_To.x, m_Reduced.data());
    const float* reduced = m_Reduced.data();

    // Down: the reduced row adds to the output rows that take it, one or two.
    const size_t count = static_cast<size_t>(m_To.x) * 4;
    const int row = m_NextRow++;
    for (int output = m_RowOutputs[static_cast<size_t>(row)];
         output < m_To.y && m_Rows.First[static_cast<size_t>(output)] <= row; ++output) {
        if (row > m_Rows.Last[static_cast<size_t>(output)])
            continue;
        const int k = row - m_Rows.First[static_cast<size_t>(output)];
        const float rowWeight = m_Rows.Weights[static_cast<size_t>(output * m_Rows.Width + k)];
        float* sums = m_Sums[output & 1].data();
        for (size_t i = 0; i < count; ++i)
            sums[i] += reduced[i] * rowWeight;
    }

    // An output row is whole once its last source row is in.
    while (m_Emitted < m_To.y && m_Rows.Last[static_cast<size_t>(m_Emitted)] < m_NextRow)
        Emit(m_Emitted++);
}

void PictureReducer::Emit(int row)
{
    std::vector<float>& sums = m_Sums[row & 1];
    // Output rows go bottom row first.
    uint8_t* out = m_Out.data() + static_cast<size_t>(m_To.y - 1 - row) * m_To.x * 4;
    // Locals and comparisons, so the compiler turns it into four-wide min and max (bytes written
    // through a pointer could otherwise alias every member).
    const float* sum = sums.data();
    const size_t count = sums.size();
    for (size_t i = 0; i < count; ++i) {
        float value = sum[i] + 0.5f;
        value = value < 0.0f ? 0.0f : value;
        value = value > 255.0f ? 255.0f : value;
        out[i] = static_cast<uint8_t>(static_cast<int>(value));
    }
    std::fill(sums.begin(), sums.end(), 0.0f);
}

}  // namespace Platform
