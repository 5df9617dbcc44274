Oskelt/Avatar: the dialog box's avatar. Shows the window of _MainTex that _MainTex_ST selects and
blends the window of _CrossFadeTex (its own _CrossFadeTex_ST) over it by _CrossFadeProgress (0 the
current avatar, 1 the next one), tinted by the vertex colour like any UI graphic. Textures hold
premultiplied alpha.

#common
#include CrossFadeSprite

#pass
#blend One OneMinusSrcAlpha
#vertex
#fragment
void main()
{
    o_Color = CrossFadeColor();
}
