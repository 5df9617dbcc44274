/*
 * Turns the text shader's property names into identifiers. Each is looked up on the first call and
 * kept in a function-local static, so later calls skip the lookup by name.
 */
#include "platform/Text/TextShader.h"

#include "platform/Render/ShaderProperty.h"

namespace Platform::TextShader {

int MainTexId()
{
    static const int id = PropertyToID("_MainTex");
    return id;
}

int GradientScaleId()
{
    static const int id = PropertyToID("_GradientScale");
    return id;
}

int ColorId()
{
    static const int id = PropertyToID("_Color");
    return id;
}

int UnderlayColorId()
{
    static const int id = PropertyToID("_UnderlayColor");
    return id;
}

int UnderlayDilateId()
{
    static const int id = PropertyToID("_UnderlayDilate");
    return id;
}

}  // namespace Platform::TextShader
