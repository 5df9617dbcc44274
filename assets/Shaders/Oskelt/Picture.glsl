Oskelt/Picture: the material of stage pictures and of layered characters' layers. A sprite
shader that mixes the sprite's texture (_MainTex) with _CrossFadeTex by _CrossFadeProgress,
tinted by the vertex colour.

#common
#include CrossFadeSprite

#pass Picture
#blend One OneMinusSrcAlpha
#vertex
#fragment
void main()
{
    o_Color = CrossFadeColor();
}
