Hidden/Blit: the plain copy behind Graphics::Blit without a material. It writes the source as it
is (premultiplied alpha stays premultiplied) and replaces the target.

#common
uniform sampler2D _MainTex;
#include BlitQuad

#pass Copy
#vertex
#fragment
void main()
{
    o_Color = texture(_MainTex, v_TexCoord);
}
