Oskelt/Output: the material of a screen output's image (one material per output). Draws the
output's texture (_MainTex, premultiplied) mixed with the cross-fade texture (_CrossFadeTex, what
a new camera renders during a camera switch) by _CrossFadeProgress, tinted by the vertex colour
(the output's opacity), over the target like the default UI shader.

#common
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform sampler2D _CrossFadeTex;
uniform float _CrossFadeProgress;

#pass Output
#blend One OneMinusSrcAlpha
#vertex
out vec2 v_TexCoord;
out vec2 v_CrossFadeTexCoord;
out vec4 v_Color;
void main()
{
    v_TexCoord = a_TexCoord * _MainTex_ST.xy + _MainTex_ST.zw;
    v_CrossFadeTexCoord = a_TexCoord;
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
