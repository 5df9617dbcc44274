// The vertex stage of a pass that reads its source texture whole, at the quad's own texture
// coordinates (blits and blurs, which keep no vertex colour); a fragment stage reads v_TexCoord.
#ifdef VERTEX
out vec2 v_TexCoord;
void main()
{
    v_TexCoord = a_TexCoord;
    gl_Position = ObjectToClipPos(a_Position);
}
#endif

#ifdef FRAGMENT
in vec2 v_TexCoord;
#endif
