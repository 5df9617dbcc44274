Text: signed-distance-field text (platform/Text). _MainTex is a glyph atlas holding one channel:
0.5 on a glyph's outline, rising inside and falling outside across _GradientScale atlas texels.
The face takes the vertex colour (straight alpha) times _Color, edges anti-aliased over one
screen pixel whatever the scale. With UNDERLAY_ON, _UnderlayColor is drawn behind the face over
the glyph grown by _UnderlayDilate (-1 to 1; 1 reaches the atlas padding); the vertex alpha fades
face and underlay together. A font's material sets _Color to white and _GradientScale from the
font; a material made by hand must set both.

#keywords UNDERLAY_ON

#common
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform float _GradientScale;
uniform vec4 _Color;
uniform vec4 _UnderlayColor;
uniform float _UnderlayDilate;

#pass
#blend One OneMinusSrcAlpha
#vertex
out vec2 v_TexCoord;
out vec4 v_Color;
void main()
{
    v_TexCoord = a_TexCoord;
    v_Color = a_Color * _Color;
    gl_Position = ObjectToClipPos(a_Position);
}
#fragment
in vec2 v_TexCoord;
in vec4 v_Color;
void main()
{
    float d = texture(_MainTex, v_TexCoord).r;
    // Screen pixels per unit of d: the atlas texels one pixel spans, from the derivatives.
    vec2 texel = v_TexCoord * _MainTex_TexelSize.zw;
    vec2 dx = dFdx(texel);
    vec2 dy = dFdy(texel);
    float texelsPerPixel = sqrt(0.5 * (dot(dx, dx) + dot(dy, dy)));
    float scale = _GradientScale / max(texelsPerPixel, 0.0001);
    float face = clamp((d - 0.5) * scale + 0.5, 0.0, 1.0);
    vec4 color = vec4(v_Color.rgb, 1.0) * face;
#ifdef UNDERLAY_ON
    float edge = 0.5 - 0.5 * clamp(_UnderlayDilate, -1.0, 1.0);
    float underlay = clamp((d - edge) * scale + 0.5, 0.0, 1.0);
    color += PremultiplyColor(_UnderlayColor) * underlay * (1.0 - color.a);
#endif
    o_Color = color * v_Color.a;
}
