UI: the default shader of UI graphics. Vertices arrive in screen pixels (the UI's
projection maps them to the screen); draws _MainTex (premultiplied; opaque white when none is
bound) tinted by the vertex colour (straight alpha, premultiplied here) over the target.

#common
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;

#pass
#blend One OneMinusSrcAlpha
#vertex
out vec2 v_TexCoord;
out vec4 v_Color;
void main()
{
    v_TexCoord = a_TexCoord * _MainTex_ST.xy + _MainTex_ST.zw;
    v_Color = PremultiplyColor(a_Color);
    gl_Position = ObjectToClipPos(a_Position);
}
#fragment
in vec2 v_TexCoord;
in vec4 v_Color;
void main()
{
    o_Color = texture(_MainTex, v_TexCoord) * v_Color;
}
