#pragma once
// A standing character figure on a transparent picture: its silhouette (build, hair style and
// colours from its look), a face for the expression, and, for a pose picture, a bubble naming
// the expression and a name badge, so that a player can tell who is on stage and how they feel.
// The head sits where the character data's avatar crop expects it (the top sixth, centred).

#include "tools/arttool/Canvas.h"
#include "tools/arttool/Manifest.h"
#include "tools/arttool/TextPainter.h"

#include <string>

namespace ArtTool {

struct FigureOptions {
    bool Labels = true;  ///< the expression bubble and the name badge
};

/// Draws `look` with the face of `expression` over the whole of `canvas` (meant for 1:2 pictures).
void PaintFigure(Canvas& canvas, TextPainter& text, const CharacterLook& look, const std::string& expression,
                 const FigureOptions& options = {});

}  // namespace ArtTool
