/*
 * Hands each alpha write straight to the text and keeps no state of its own.
 */
#include "game/UI/Scene/GameplayScene/TextFadeInHelper.h"

#include "platform/UI/Text.h"

namespace Oskelt {

void TextFadeInHelper::SetCharAlpha(Platform::Text& text, int index, std::uint8_t alpha) { text.SetCharacterAlpha(index, alpha); }

}  // namespace Oskelt
