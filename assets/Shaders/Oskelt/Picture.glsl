Oskelt/Picture: the material of stage pictures and of layered characters' layers. A sprite
shader that mixes the sprite's texture (_MainTex) with _CrossFadeTex by _CrossFadeProgress,
tinted by the vertex colour.

#common
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform sampler2D _CrossFadeTex;
uniform vec4 _CrossFadeTex_ST;
uniform float _CrossFadeProgress;

#pass Picture
#blend One OneMinusSrcAlpha
#vertex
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
#fragment
in vec2 v_TexCoord;
in vec2 v_CrossFadeTexCoord;
in vec4 v_Color;
void main()
{
    float progress = clamp(_CrossFadeProgress, 0.0, 1.0);
    vec4 now = texture(_MainTex, v_TexCoord);
    vec4 next = texture(_CrossFadeTex, v_CrossFadeTexCoord);
    o_Color = mix(now, next, progress) * v_Color;
}
