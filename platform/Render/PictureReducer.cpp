#include "platform/Render/PictureReducer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Platform {

PictureReducer::PictureReducer(glm::ivec2 from, glm::ivec2 to, std::span<uint8_t> out)
    : m_From(from), m_To(to), m_Out(out)
{
    if (to.x < 1 || to.y < 1 || to.x > from.x || to.y > from.y)
        throw std::invalid_argument("A picture of " + std::to_string(from.x) + "x" + std::to_string(from.y) +
                                    " cannot be reduced to " + std::to_string(to.x) + "x" + std::to_string(to.y));
    if (out.size() != static_cast<size_t>(to.x) * to.y * 4)
        throw std::invalid_argument("The reduced picture needs " + std::to_string(static_cast<size_t>(to.x) * to.y * 4) +
                                    " bytes, not " + std::to_string(out.size()));
    m_Columns = Spans(from.x, to.x);
    m_Rows = Spans(from.y, to.y);
    m_ScaleX = static_cast<float>(static_cast<double>(to.x) / from.x);
    m_ScaleY = static_cast<float>(static_cast<double>(to.y) / from.y);
    // One spare pixel, so a column's share of Index + 1 never needs a bounds test (it is 0 at the end).
    m_Reduced.assign((static_cast<size_t>(to.x) + 1) * 4, 0.0f);
    for (auto& sums : m_Sums)
        sums.assign(static_cast<size_t>(to.x) * 4, 0.0f);
}

std::vector<PictureReducer::Span> PictureReducer::Spans(int from, int to)
{
    // Source pixel i covers [i, i + 1) of the source, [i × s, (i + 1) × s) of the output; with
    // s <= 1 that lies within one output pixel or straddles the border of two.
    const double scale = static_cast<double>(to) / from;
    std::vector<Span> spans(static_cast<size_t>(from));
    for (int i = 0; i < from; ++i) {
        const double start = i * scale;
        const double end = (i + 1) * scale;
        const int index = std::min(static_cast<int>(std::floor(start)), to - 1);
        const double border = index + 1.0;
        spans[static_cast<size_t>(i)] = {index, static_cast<float>(std::min(end, border) - start)};
    }
    return spans;
}

void PictureReducer::AddRow(std::span<const uint8_t> rgba)
{
    if (m_NextRow >= m_From.y)
        throw std::logic_error("The reduced picture has all its rows");
    if (rgba.size() != static_cast<size_t>(m_From.x) * 4)
        throw std::invalid_argument("A source row holds " + std::to_string(m_From.x * 4) + " bytes, not " +
                                    std::to_string(rgba.size()));
    // Across: each source pixel adds its weights to one or two output pixels.
    std::fill(m_Reduced.begin(), m_Reduced.end(), 0.0f);
    float* reduced = m_Reduced.data();
    const uint8_t* pixel = rgba.data();
    for (const Span& column : m_Columns) {
        float* first = reduced + static_cast<size_t>(column.Index) * 4;
        const float rest = m_ScaleX - column.Weight;
        for (int c = 0; c < 4; ++c) {
            const float value = pixel[c];
            first[c] += value * column.Weight;
            first[c + 4] += value * rest;
        }
        pixel += 4;
    }

    // Down: the reduced row adds to one or two output rows.
    const Span row = m_Rows[static_cast<size_t>(m_NextRow)];
    const float rest = m_ScaleY - row.Weight;
    const size_t count = static_cast<size_t>(m_To.x) * 4;
    float* sums = m_Sums[row.Index & 1].data();
    for (size_t i = 0; i < count; ++i)
        sums[i] += reduced[i] * row.Weight;
    if (rest > 0 && row.Index + 1 < m_To.y) {
        float* next = m_Sums[(row.Index + 1) & 1].data();
        for (size_t i = 0; i < count; ++i)
            next[i] += reduced[i] * rest;
    }
    ++m_NextRow;

    // An output row is whole once the next source row starts below it (or there is none).
    const int complete = m_NextRow < m_From.y ? m_Rows[static_cast<size_t>(m_NextRow)].Index : m_To.y;
    while (m_Emitted < complete)
        Emit(m_Emitted++);
}

void PictureReducer::Emit(int row)
{
    std::vector<float>& sums = m_Sums[row & 1];
    // Output rows go bottom row first.
    uint8_t* out = m_Out.data() + static_cast<size_t>(m_To.y - 1 - row) * m_To.x * 4;
    for (size_t i = 0; i < sums.size(); ++i)
        out[i] = static_cast<uint8_t>(std::clamp(sums[i] + 0.5f, 0.0f, 255.0f));
    std::fill(sums.begin(), sums.end(), 0.0f);
}

}  // namespace Platform
