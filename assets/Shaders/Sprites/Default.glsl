Sprites/Default: the default sprite and quad shader. Draws _MainTex (premultiplied) tinted by
the vertex colour (straight alpha, premultiplied here) over the target.

#common
#include Sprite

#pass
#blend One OneMinusSrcAlpha
#vertex
#fragment
void main()
{
    o_Color = SpriteColor();
}
