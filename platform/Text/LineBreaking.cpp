/*
 * Decides from two neighbouring characters alone whether a line may end between them.
 * CanBreakBetween combines the character tests in a fixed order, where the first rule that applies
 * wins; the punctuation tests are binary searches in the two tables.
 */
#include "platform/Text/LineBreaking.h"

#include <algorithm>
#include <iterator>

namespace Platform {
namespace {

// Sorted, for binary search.
constexpr char32_t c_Closing[] = {
    U'!', U'%', U')', U',', U'.', U':', U';', U'?', U']', U'}',
    0x00B0,  // °
    0x00B7,  // ·
    0x2014,  // —
    0x2019,  // ’
    0x201D,  // ”
    0x2026,  // …
    0x2030,  // ‰
    0x2103,  // ℃
    0x3001,  // 、
    0x3002,  // 。
    0x3009,  // 〉
    0x300B,  // 》
    0x300D,  // 」
    0x300F,  // 』
    0x3011,  // 】
    0x3015,  // 〕
    0x3017,  // 〗
    0x3019,  // 〙
    0x301B,  // 〛
    0x30FB,  // ・
    0x30FC,  // ー
    0xFF01,  // ！
    0xFF05,  // ％
    0xFF09,  // ）
    0xFF0C,  // ，
    0xFF0E,  // ．
    0xFF1A,  // ：
    0xFF1B,  // ；
    0xFF1F,  // ？
    0xFF3D,  // ］
    0xFF5D,  // ｝
    0xFF5E,  // ～
};

// Must stay in ascending order as well: Contains can miss an entry that is out of place.
constexpr char32_t c_Opening[] = {
    U'(', U'[', U'{',
    0x2018,  // ‘
    0x201C,  // “
    0x3008,  // 〈
    0x300A,  // 《
    0x300C,  // 「
    0x300E,  // 『
    0x3010,  // 【
    0x3014,  // 〔
    0x3016,  // 〖
    0x3018,  // 〘
    0x301A,  // 〚
    0xFF08,  // （
    0xFF3B,  // ［
    0xFF5B,  // ｛
};

template <size_t N>
bool Contains(const char32_t (&table)[N], char32_t c)
{
    return std::binary_search(std::begin(table), std::end(table), c);
}

}  // namespace

bool IsCjkCharacter(char32_t c)
{
    return (c >= 0x2E80 && c <= 0x9FFF)       // radicals, CJK punctuation, kana, bopomofo, ideographs
           || (c >= 0xAC00 && c <= 0xD7AF)    // Hangul syllables
           || (c >= 0xF900 && c <= 0xFAFF)    // compatibility ideographs
           || (c >= 0xFE30 && c <= 0xFE4F)    // compatibility forms
           || (c >= 0xFF00 && c <= 0xFFEF)    // fullwidth forms
           || (c >= 0x20000 && c <= 0x3FFFF)  // supplementary ideographs
           || c == 0x2014 || c == 0x2026 || c == 0x2018 || c == 0x2019 || c == 0x201C || c == 0x201D ||
           c == 0x00B7;
}

bool IsWhiteSpace(char32_t c)
{
    return c == U' ' || c == U'\t' || c == U'\n' || c == 0x3000 || c == 0x200B || (c >= 0x2000 && c <= 0x200A) ||
           c == 0x205F;
}

bool IsClosingPunctuation(char32_t c)
{
    return Contains(c_Closing, c);
}

bool IsOpeningPunctuation(char32_t c)
{
    return Contains(c_Opening, c);
}

bool CanBreakBetween(char32_t before, char32_t after)
{
    // Tested first, so that a run of spaces can break only after its last one, whatever stands
    // before it.
    if (IsWhiteSpace(after))
        return false;
    if (IsWhiteSpace(before))
        return true;
    // Must come before the CJK test, since most of this punctuation also counts as CJK: between 中
    // and ， the answer is no, while between a and （ it falls through to yes.
    if (IsClosingPunctuation(after) || IsOpeningPunctuation(before))
        return false;
    // Whatever follows is not looked at further, so "3-5" may split after the hyphen.
    if (before == U'-')
        return true;
    return IsCjkCharacter(before) || IsCjkCharacter(after);
}

}  // namespace Platform
