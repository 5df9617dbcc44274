Hidden/Blit: the plain copy behind Graphics::Blit without a material. It writes the source as it
is (premultiplied alpha stays premultiplied) and replaces the target.

#common
uniform sampler2D _MainTex;

#ifdef VERTEX
out vec2 v_TexCoord;
void main()
{
    v_TexCoord = a_TexCoord;
    gl_Position = ObjectToClipPos(a_Position);
}
#endif

#pass Copy
#vertex
#fragment
in vec2 v_TexCoord;
void main()
{
    o_Color = texture(_MainTex, v_TexCoord);
}
