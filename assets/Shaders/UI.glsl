UI: the default shader of UI graphics. Vertices arrive in screen pixels (the UI's
projection maps them to the screen); draws _MainTex (premultiplied; opaque white when none is
bound) tinted by the vertex colour (straight alpha, premultiplied here) over the target.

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
