Oskelt/Avatar: the dialog box's avatar. Shows the window of _MainTex that _MainTex_ST selects and
blends the window of _CrossFadeTex (its own _CrossFadeTex_ST) over it by _CrossFadeProgress (0 the
current avatar, 1 the next one), tinted by the vertex colour like any UI graphic. Textures hold
premultiplied alpha.

#common
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform sampler2D _CrossFadeTex;
uniform vec4 _CrossFadeTex_ST;
uniform float _CrossFadeProgress;

#pass
#blend One OneMinusSrcAlpha
#vertex
out vec2 v_MainCoord;
out vec2 v_CrossFadeCoord;
out vec4 v_Color;
void main()
{
    v_MainCoord = a_TexCoord * _MainTex_ST.xy + _MainTex_ST.zw;
    v_CrossFadeCoord = a_TexCoord * _CrossFadeTex_ST.xy + _CrossFadeTex_ST.zw;
    v_Color = PremultiplyColor(a_Color);
    gl_Position = ObjectToClipPos(a_Position);
}
#fragment
in vec2 v_MainCoord;
in vec2 v_CrossFadeCoord;
in vec4 v_Color;
void main()
{
    float progress = clamp(_CrossFadeProgress, 0.0, 1.0);
    o_Color = mix(texture(_MainTex, v_MainCoord), texture(_CrossFadeTex, v_CrossFadeCoord), progress) * v_Color;
}
