Oskelt/BackGround: the background quad's material.
Pass 0 draws the background: _MainTex (the blurred copy of the current picture) cross-fading to
_CrossFadeTex as _CrossFadeProgress goes from 0 to 1, tinted by the vertex colour. With a rule
map (_RuleMap, grey) darker pixels switch first, each over a tenth of the progress; without one
the whole picture fades evenly.
Pass 1 (manual: drawn only by the scene's multiply pass, never by the stage cameras) writes the
background's multiply colour: _ScreenProjTex (the picture's "_Blend" companion or the picture)
cross-fading the same way to _CrossFadeScreenProjTex, tinted by the vertex colour.

#common
uniform sampler2D _MainTex;
uniform sampler2D _CrossFadeTex;
uniform float _CrossFadeProgress;
uniform sampler2D _RuleMap;
uniform vec4 _RuleMap_TexelSize;
uniform sampler2D _ScreenProjTex;
uniform sampler2D _CrossFadeScreenProjTex;

#ifdef VERTEX
out vec2 v_TexCoord;
out vec4 v_Color;
void main()
{
    v_TexCoord = a_TexCoord;
    v_Color = PremultiplyColor(a_Color);
    gl_Position = ObjectToClipPos(a_Position);
}
#endif

#ifdef FRAGMENT
in vec2 v_TexCoord;
in vec4 v_Color;

const float c_RuleSoftness = 0.1;

// The share of the new picture at this pixel.
float FadeAmount()
{
    float progress = clamp(_CrossFadeProgress, 0.0, 1.0);
    if (_RuleMap_TexelSize.z <= 0.0)
        return progress;
    float rule = texture(_RuleMap, v_TexCoord).r;
    return clamp((progress * (1.0 + c_RuleSoftness) - rule) / c_RuleSoftness, 0.0, 1.0);
}

// The pixel of `now` cross-fading to `next`, tinted by the vertex colour.
vec4 FadeColor(sampler2D now, sampler2D next)
{
    return mix(texture(now, v_TexCoord), texture(next, v_TexCoord), FadeAmount()) * v_Color;
}
#endif

#pass BackGround
#blend One OneMinusSrcAlpha
#vertex
#fragment
void main() { o_Color = FadeColor(_MainTex, _CrossFadeTex); }

#pass Multiply
#manual
#blend One OneMinusSrcAlpha
#vertex
#fragment
void main() { o_Color = FadeColor(_ScreenProjTex, _CrossFadeScreenProjTex); }
