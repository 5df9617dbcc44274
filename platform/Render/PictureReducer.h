#pragma once
// Shrinks a picture while its rows arrive, with an area filter: each output pixel is the mean of
// the source area it covers, fractional pixels at its edges weighted by the share they cover. Rows
// come in top row first, premultiplied RGBA (so colour under transparent pixels never bleeds), and
// go out bottom row first, as textures hold them. Only one output row is ever being summed, so a
// large picture can be reduced without ever being held whole.

#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

namespace Platform {

class PictureReducer {
public:
    /// A reducer of `from` pixels to `to` pixels (each side at least 1 and no larger than in
    /// `from`) writing into `out`, to.x × to.y × 4 bytes; throws std::invalid_argument otherwise.
    PictureReducer(glm::ivec2 from, glm::ivec2 to, std::span<uint8_t> out);

    /// Adds the next source row from the top: from.x premultiplied RGBA pixels. Each output row is
    /// written once the last source row it covers has been added.
    void AddRow(std::span<const uint8_t> rgba);

private:
    // How the output columns or rows are made: output i sums Width source pixels from First[i]
    // on, each by its weight (the share of the output pixel it covers, 0 past the last one).
    struct Taps {
        int Width = 0;
        std::vector<int> First;
        std::vector<int> Last;       // the last source pixel an output takes
        std::vector<float> Weights;  // Width per output
    };
    static Taps MakeTaps(int from, int to);

    glm::ivec2 m_From;
    glm::ivec2 m_To;
    std::span<uint8_t> m_Out;
    Taps m_Columns;                    // each First moved back so that Width pixels lie in the row;
                                       // none at 0.6 exactly
    Taps m_Rows;
    std::vector<int> m_RowOutputs;     // per source row: the first output row it adds to
    bool m_Fifths = false;             // a scale of exactly 3 / 5, summed in whole 25ths
    std::vector<float> m_Sums;         // the output row being summed, RGBA floats
    std::vector<uint16_t> m_FifthSums;  // or in 25ths, padded to whole groups of 6 pixels
    int m_NextRow = 0;                 // source rows added so far
};

}  // namespace Platform
