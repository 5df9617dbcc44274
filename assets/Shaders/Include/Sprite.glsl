// A textured quad tinted by its vertex colour: _MainTex (premultiplied) through its window
// _MainTex_ST, times the vertex colour (straight alpha, premultiplied here). Holds the vertex
// stage's main(); a fragment stage takes the quad's colour from SpriteColor().
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;

#ifdef VERTEX
out vec2 v_TexCoord;
out vec4 v_Color;
void main()
{
    v_TexCoord = a_TexCoord * _MainTex_ST.xy + _MainTex_ST.zw;
    v_Color = PremultiplyColor(a_Color);
    gl_Position = ObjectToClipPos(a_Position);
}
#endif

#ifdef FRAGMENT
in vec2 v_TexCoord;
in vec4 v_Color;

// The quad's colour at this pixel.
vec4 SpriteColor()
{
    return texture(_MainTex, v_TexCoord) * v_Color;
}
#endif
