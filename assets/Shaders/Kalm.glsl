Kalm: separable Gaussian blur, used in pairs of passes (the first along x, the second along y):
passes 1 and 2 the small kernel, 3 and 4 the medium one, 5 and 6 the big one; pass 0 is a plain
copy. Taps lie _Radius / sqrt(2) texels apart with binomial weights (5, 9 and 13 taps), so one
pass of the medium kernel has a standard deviation of _Radius texels; the small one 0.71 and the
big one 1.22 times that. Sources hold premultiplied alpha, which a weighted sum keeps right.
With GAMMA_CORRECTION the sum, and the mixing between texels, is taken in (approximately) linear
light, colours squared before and square-rooted after (gamma 2), so bright details do not darken
as they spread. On premultiplied colours p with alpha a that is p² / a in and sqrt(s · a) out.

#keywords GAMMA_CORRECTION
#common
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform float _Radius;

#include BlitQuad

#ifdef FRAGMENT
vec4 ToLinear(vec4 color)
{
#ifdef GAMMA_CORRECTION
    return vec4(color.rgb * color.rgb / max(color.a, 1e-6), color.a);
#else
    return color;
#endif
}

vec4 FromLinear(vec4 color)
{
#ifdef GAMMA_CORRECTION
    return vec4(sqrt(color.rgb * color.a), color.a);
#else
    return color;
#endif
}

// A tap between texel centres along `axis`. With GAMMA_CORRECTION the two texels around it are
// read at their centres and mixed after conversion: mixing the stored values (as bilinear
// filtering does) would lose light wherever neighbours differ, up to a seventh of a small bright
// spot per iteration. Blurs keep source and destination the same size, so `uv` lies on a texel
// centre across the axis.
vec4 Tap(vec2 uv, vec2 axis)
{
#ifdef GAMMA_CORRECTION
    vec2 size = _MainTex_TexelSize.zw;
    vec2 texel = uv * size - 0.5;
    float along = dot(texel, axis);
    float below = floor(along);
    // Both texels read at their centres, as they are: no filtering to pay for.
    ivec2 last = ivec2(size) - 1;
    ivec2 first = ivec2(floor(texel * (vec2(1.0) - axis) + axis * below + 0.5));
    ivec2 second = first + ivec2(axis);
    return mix(ToLinear(texelFetch(_MainTex, clamp(first, ivec2(0), last), 0)),
               ToLinear(texelFetch(_MainTex, clamp(second, ivec2(0), last), 0)), along - below);
#else
    return texture(_MainTex, uv);
#endif
}

vec2 Step(vec2 axis)
{
    return axis * _MainTex_TexelSize.xy * _Radius * 0.70710678;
}

vec4 BlurSmall(vec2 axis)
{
    const float weights[3] = float[3](6.0, 4.0, 1.0);
    vec2 step = Step(axis);
    vec4 sum = ToLinear(texture(_MainTex, v_TexCoord)) * weights[0];
    for (int i = 1; i < 3; ++i)
        sum += (Tap(v_TexCoord + step * float(i), axis) + Tap(v_TexCoord - step * float(i), axis)) * weights[i];
    return FromLinear(sum / 16.0);
}

vec4 BlurMedium(vec2 axis)
{
    const float weights[5] = float[5](70.0, 56.0, 28.0, 8.0, 1.0);
    vec2 step = Step(axis);
    vec4 sum = ToLinear(texture(_MainTex, v_TexCoord)) * weights[0];
    for (int i = 1; i < 5; ++i)
        sum += (Tap(v_TexCoord + step * float(i), axis) + Tap(v_TexCoord - step * float(i), axis)) * weights[i];
    return FromLinear(sum / 256.0);
}

vec4 BlurBig(vec2 axis)
{
    const float weights[7] = float[7](924.0, 792.0, 495.0, 220.0, 66.0, 12.0, 1.0);
    vec2 step = Step(axis);
    vec4 sum = ToLinear(texture(_MainTex, v_TexCoord)) * weights[0];
    for (int i = 1; i < 7; ++i)
        sum += (Tap(v_TexCoord + step * float(i), axis) + Tap(v_TexCoord - step * float(i), axis)) * weights[i];
    return FromLinear(sum / 4096.0);
}
#endif

#pass Copy
#vertex
#fragment
void main() { o_Color = texture(_MainTex, v_TexCoord); }

#pass SmallX
#vertex
#fragment
void main() { o_Color = BlurSmall(vec2(1.0, 0.0)); }

#pass SmallY
#vertex
#fragment
void main() { o_Color = BlurSmall(vec2(0.0, 1.0)); }

#pass MediumX
#vertex
#fragment
void main() { o_Color = BlurMedium(vec2(1.0, 0.0)); }

#pass MediumY
#vertex
#fragment
void main() { o_Color = BlurMedium(vec2(0.0, 1.0)); }

#pass BigX
#vertex
#fragment
void main() { o_Color = BlurBig(vec2(1.0, 0.0)); }

#pass BigY
#vertex
#fragment
void main() { o_Color = BlurBig(vec2(0.0, 1.0)); }
