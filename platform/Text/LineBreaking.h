#pragma once
// Where a line may end, for Chinese text mixed with Latin words:
// - after white space (the spaces stay at the end of the line and are not counted in its width);
// - between two characters when either is Chinese (ideographs, kana, fullwidth forms, CJK
//   punctuation and the general punctuation Chinese text uses: — … “ ” ‘ ’ ·), so a Latin word
//   next to Chinese text may start or end a line;
// - after a hyphen inside a word;
// - never before closing punctuation (，。、！？）》」 and the like, Latin , . ! ? ; : ) ] } %)
//   nor after opening punctuation (（《「“ ( [ {), so these stay with their neighbour;
// - nowhere else: a Latin word or number stays whole unless it is wider than the line.

namespace Platform {

/// True for the characters Chinese text is set with (a line may break on either side of them).
bool IsCjkCharacter(char32_t c);
/// True for white space (a line may break after it; it does not start a line).
bool IsWhiteSpace(char32_t c);
/// True for punctuation that must not start a line.
bool IsClosingPunctuation(char32_t c);
/// True for punctuation that must not end a line.
bool IsOpeningPunctuation(char32_t c);
/// True when a line may end between `before` and `after`.
bool CanBreakBetween(char32_t before, char32_t after);

}  // namespace Platform
