Oskelt/Output: the material of a screen output's image (one material per output). Draws the
output's texture (_MainTex, premultiplied) mixed with the cross-fade texture (_CrossFadeTex, what
a new camera renders during a camera switch, shown whole: its _CrossFadeTex_ST stays at its
default) by _CrossFadeProgress, tinted by the vertex colour (the output's opacity), over the
target like the default UI shader.

#common
#include CrossFadeSprite

#pass Output
#blend One OneMinusSrcAlpha
#vertex
#fragment
void main()
{
    o_Color = CrossFadeColor();
}
