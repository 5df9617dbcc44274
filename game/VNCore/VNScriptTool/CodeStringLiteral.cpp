#include "game/VNCore/VNScriptTool/CodeStringLiteral.h"

#include "platform/Json/JsonWriter.h"

namespace Oskelt {

std::string QuoteCodeString(std::string_view text)
{
    // A JSON string uses the same escapes as a code string literal.
    Platform::JsonWriter writer;
    writer.String(text);
    return writer.TakeText();
}

}  // namespace Oskelt
