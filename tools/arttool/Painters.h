#pragma once
// Drawing one manifest entry: the painter of its kind fills a canvas of the entry's size.

#include "tools/arttool/Canvas.h"
#include "tools/arttool/Manifest.h"
#include "tools/arttool/TextPainter.h"

#include <string>
#include <utility>
#include <vector>

namespace ArtTool {

/// Every picture `entry` makes, each with its resource path (a background also makes its
/// "_Blend" companion). Throws ManifestError for fields that make no sense.
std::vector<std::pair<std::string, Canvas>> PaintEntry(const ArtEntry& entry, const Manifest& manifest, TextPainter& text);

/// A background: its place in its light, captioned.
Canvas PaintBackground(const ArtEntry& entry, TextPainter& text);
/// A background's companion: the colour its light casts on figures, top to bottom.
Canvas PaintBlend(const ArtEntry& entry);
/// A picture of the story ("Image/…"): a sheet of paper, a flyer or a card.
Canvas PaintPicture(const ArtEntry& entry, TextPainter& text);
/// A close-up of a character in a place.
Canvas PaintCloseUp(const ArtEntry& entry, const Manifest& manifest, TextPainter& text);
/// A chat avatar: a round badge with the sender's initial.
Canvas PaintAvatar(const ArtEntry& entry, TextPainter& text);
/// A quiz question: the question and its lettered answers on a sheet.
Canvas PaintQuiz(const ArtEntry& entry, TextPainter& text);
/// Interface pictures: panels, icons (a glyph on a flat shape) and plain shapes (check, marker...).
Canvas PaintUi(const ArtEntry& entry, TextPainter& text);
/// A title picture: the game's name over a soft gradient.
Canvas PaintSplash(const ArtEntry& entry, TextPainter& text);
/// A rule map for cross-fades: a soft grey ramp.
Canvas PaintRuleMap(const ArtEntry& entry);

}  // namespace ArtTool
