Oskelt/Character: the character quad's material. Draws _MainTex (the character's blurred copy)
tinted by the vertex colour, its colour multiplied by the scene's multiply texture
(_ScreenProjTex, sampled where the pixel lies on the screen) to the degree of the global
_ProjBlendFactor: 0 leaves the character as it is, 1 takes the full colour of the backgrounds
behind it.

#common
uniform sampler2D _MainTex;
uniform sampler2D _ScreenProjTex;
uniform float _ProjBlendFactor;

#pass Character
#blend One OneMinusSrcAlpha
#vertex
out vec2 v_TexCoord;
out vec4 v_Color;
out vec4 v_ClipPos;
void main()
{
    v_TexCoord = a_TexCoord;
    v_Color = PremultiplyColor(a_Color);
    gl_Position = ObjectToClipPos(a_Position);
    v_ClipPos = gl_Position;
}
#fragment
in vec2 v_TexCoord;
in vec4 v_Color;
in vec4 v_ClipPos;
void main()
{
    vec2 screen = v_ClipPos.xy / v_ClipPos.w * 0.5 + 0.5;
    vec3 multiply = texture(_ScreenProjTex, screen).rgb;
    vec4 color = texture(_MainTex, v_TexCoord) * v_Color;
    color.rgb *= mix(vec3(1.0), multiply, clamp(_ProjBlendFactor, 0.0, 1.0));
    o_Color = color;
}
