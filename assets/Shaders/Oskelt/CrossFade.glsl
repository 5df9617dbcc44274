Oskelt/CrossFade: one blit pass mixing _MainTex and _CrossFadeTex by _CrossFadeProgress
(0 shows _MainTex, 1 _CrossFadeTex). Both hold premultiplied alpha, so a linear mix is the
right mix of colour and coverage. The destination factor is the float _DstBlend (Zero: the
blit replaces the target).

#common
uniform sampler2D _MainTex;
uniform sampler2D _CrossFadeTex;
uniform float _CrossFadeProgress;
#include BlitQuad

#pass CrossFade
#blend One [_DstBlend=Zero]
#vertex
#fragment
void main()
{
    float progress = clamp(_CrossFadeProgress, 0.0, 1.0);
    o_Color = mix(texture(_MainTex, v_TexCoord), texture(_CrossFadeTex, v_TexCoord), progress);
}
