// A textured quad cross-fading to a second texture, tinted by its vertex colour: _MainTex and
// _CrossFadeTex, each through its own window (_MainTex_ST, _CrossFadeTex_ST), mixed by
// _CrossFadeProgress (0 the first, 1 the second), times the vertex colour (straight alpha,
// premultiplied here). Both textures hold premultiplied alpha, so a linear mix is the right mix
// of colour and coverage. Holds the vertex stage's main(); a fragment stage takes the quad's
// colour from CrossFadeColor().
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform sampler2D _CrossFadeTex;
uniform vec4 _CrossFadeTex_ST;
uniform float _CrossFadeProgress;

#ifdef VERTEX
out vec2 v_TexCoord;
out vec2 v_CrossFadeTexCoord;
out vec4 v_Color;
void main()
{
    v_TexCoord = a_TexCoord * _MainTex_ST.xy + _MainTex_ST.zw;
    v_CrossFadeTexCoord = a_TexCoord * _CrossFadeTex_ST.xy + _CrossFadeTex_ST.zw;
    v_Color = PremultiplyColor(a_Color);
    gl_Position = ObjectToClipPos(a_Position);
}
#endif

#ifdef FRAGMENT
in vec2 v_TexCoord;
in vec2 v_CrossFadeTexCoord;
in vec4 v_Color;

// The quad's colour at this pixel.
vec4 CrossFadeColor()
{
    float progress = clamp(_CrossFadeProgress, 0.0, 1.0);
    vec4 now = texture(_MainTex, v_TexCoord);
    vec4 next = texture(_CrossFadeTex, v_CrossFadeTexCoord);
    return mix(now, next, progress) * v_Color;
}
#endif
