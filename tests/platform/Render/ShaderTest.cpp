// The shader file format, variants, blending from material floats, and materials with blocks.

#include "platform/Render/RenderTestSupport.h"

#include "Support/LogCapture.h"
#include "platform/Render/Graphics.h"
#include "platform/Render/Material.h"
#include "platform/Render/MaterialPropertyBlock.h"
#include "platform/Render/Mesh.h"
#include "platform/Render/Shader.h"

using namespace Platform;

namespace {

using ShaderTest = RenderTest::RecordingTest;

constexpr const char* c_TwoPassShader = R"(A test shader.
#keywords FIRST SECOND
#common
uniform sampler2D _MainTex;
#ifdef VERTEX
out vec2 v_TexCoord;
void main() { v_TexCoord = a_TexCoord; gl_Position = ObjectToClipPos(a_Position); }
#endif

#pass Plain
#vertex
#fragment
in vec2 v_TexCoord;
void main() { o_Color = texture(_MainTex, v_TexCoord); }

#pass Blended
// Read the factor from the material.
#blend One [_DstBlend=OneMinusSrcAlpha] [_Op]
#manual
#vertex
#fragment
in vec2 v_TexCoord;
void main() { o_Color = vec4(1.0); }
)";

TEST_F(ShaderTest, ParsesPassesBlendingAndManualPasses)
{
    auto shader = Shader::FromSource("Test/TwoPasses", c_TwoPassShader);
    ASSERT_EQ(shader->PassCount(), 2);
    EXPECT_EQ(shader->Keywords(), (std::vector<std::string>{"FIRST", "SECOND"}));
    EXPECT_EQ(shader->FindPass("Blended"), 1);
    // An unknown pass name gives -1 and no exception, whereas an index past the last pass throws,
    // as the check on Pass(2) below shows.
    EXPECT_EQ(shader->FindPass("Missing"), -1);
    EXPECT_FALSE(shader->Pass(0).BlendEnabled);
    EXPECT_FALSE(shader->Pass(0).Manual);
    EXPECT_TRUE(shader->Pass(1).Manual);
    EXPECT_EQ(shader->Pass(1).VertexLine, 21);
    EXPECT_THROW(shader->Pass(2), std::out_of_range);

    // With no values to look up, _DstBlend falls back to the default written after its equals
    // sign, and _Op, which has no default, falls back to Add.
    PropertyLookup none;
    EXPECT_EQ(shader->Blend(1, none),
              (BlendState{true, BlendFactor::One, BlendFactor::OneMinusSrcAlpha, BlendOp::Add}));
    PropertySheet values;
    values.Set(PropertyToID("_DstBlend"), 0.0f);
    values.Set(PropertyToID("_Op"), 4.0f);
    PropertyLookup set;
    // The lookup keeps a pointer to the sheet, so the sheet must outlive it. The change of _Op to
    // 22 further down is seen through this same lookup without another push.
    set.Push(&values);
    EXPECT_EQ(shader->Blend(1, set), (BlendState{true, BlendFactor::One, BlendFactor::Zero, BlendOp::Max}));

    // A logical or advanced operation has no GL 3.3 form: Add, with one warning.
    TestSupport::LogCapture log;
    values.Set(PropertyToID("_Op"), 22.0f);
    EXPECT_EQ(shader->Blend(1, set).Op, BlendOp::Add);
    // The second identical request is there for the count below: it must fall back to Add again
    // without adding another warning.
    shader->Blend(1, set);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(ShaderTest, MalformedFilesNameTheLine)
{
    struct Case {
        const char* Text;
        const char* Message;
    };
    const Case cases[] = {
        {"#pass\n#vertex\nvoid main() {}\n", "line 4: pass without a name needs a #vertex and a #fragment"},
        {"#pass A\n#blend One Sometimes\n#vertex\n#fragment\n", "line 2: unknown blend factor Sometimes"},
        {"#pass A\nfloat stray;\n", "line 2: GLSL outside a #vertex or #fragment section"},
        {"#blend One Zero\n", "line 1: this directive belongs inside a #pass"},
        {"#common\nuniform float x;\n", "the shader has no pass"},
        {"#pass A\n#vertex\n#fragment\n#keywords LATE\n", "line 4: #keywords must come before the first #pass"},
        {"#pass A\n#vertex\n#include NoSuchPiece\n#fragment\n", "line 3: there is no shared piece NoSuchPiece"},
        {"#include BlitQuad\n#pass A\n#vertex\n#fragment\n", "line 1: #include belongs in a #common, #vertex"},
    };
    for (const Case& c : cases) {
        try {
            Shader::FromSource("Test/Bad", c.Text);
            ADD_FAILURE() << "accepted: " << c.Text;
        } catch (const ShaderFormatError& error) {
            // The message is searched for the expected part, not compared whole, so what stands
            // around it may change without breaking the test.
            EXPECT_NE(std::string(error.what()).find(c.Message), std::string::npos) << error.what();
        }
    }
    // A shared piece may not include another one. The nameless pass in this text is not the cause
    // of the error, since it has both a #vertex and a #fragment; the next test parses the same
    // shape successfully.
    const ShaderIncludeLoader nested = [](std::string_view) { return std::string("#include Other\n"); };
    EXPECT_THROW(ParseShaderSource("Test/Bad", "#common\n#include Piece\n#pass\n#vertex\n#fragment\n", nested),
                 ShaderFormatError);
}

TEST_F(ShaderTest, ASharedPieceStandsWhereItIsIncludedAndTheFileKeepsItsLineNumbers)
{
    // The piece has no newline at its end, so the parser has to add one before the #line that
    // follows, or the directive would run on behind the closing brace.
    const ShaderIncludeLoader pieces = [](std::string_view name) -> std::optional<std::string> {
        if (name == "Piece")
            return "float Shared() { return 1.0; }";
        return std::nullopt;
    };
    const ShaderSource source = ParseShaderSource("Test/Including",
                                                  "#common\n"
                                                  "uniform float a;\n"
                                                  "#include Piece\n"
                                                  "uniform float b;\n"
                                                  "#pass\n"
                                                  "#vertex\n"
                                                  "#include Piece\n"
                                                  "#fragment\n",
                                                  pieces);
    EXPECT_EQ(source.Common, "uniform float a;\n"
                             "#line 1 1\nfloat Shared() { return 1.0; }\n#line 4 0\n"
                             "uniform float b;\n");
    EXPECT_EQ(source.Passes[0].Vertex, "#line 1 2\nfloat Shared() { return 1.0; }\n#line 8 0\n");
}

// Five draws use three different keyword sets, so three programs are expected: the repeated SECOND
// and the final return to no keywords must both reuse a program built earlier.
TEST_F(ShaderTest, EachKeywordCombinationCompilesOnceFromMaterialAndGlobalKeywords)
{
    auto shader = Shader::FromSource("Test/TwoPasses", c_TwoPassShader);
    Material material(shader);
    auto target = std::make_shared<RenderTexture>(4, 4);
    auto blit = [&] { Graphics::Blit(nullptr, target.get(), material, 0); };

    blit();
    material.EnableKeyword("SECOND");
    blit();
    blit();
    Shader::EnableKeyword("FIRST");
    blit();
    material.DisableKeyword("SECOND");
    Shader::DisableKeyword("FIRST");
    blit();

    std::vector<std::string> compiled;
    // The prefix keeps out programs of other shaders. A recorded name is the shader's name, "#",
    // the pass index and then the enabled keywords.
    for (const auto& call : Device.Calls)
        if (call.Kind == RecordedCallKind::CreateProgram && call.Name.starts_with("Test/TwoPasses"))
            compiled.push_back(call.Name);
    // FIRST comes before SECOND although SECOND was enabled earlier, and one comes from the global
    // set and the other from the material: the two sources end up in a single key.
    EXPECT_EQ(compiled, (std::vector<std::string>{"Test/TwoPasses#0", "Test/TwoPasses#0 SECOND",
                                                  "Test/TwoPasses#0 FIRST SECOND"}));
    std::vector<std::string> drawn;
    for (const RecordedCall* draw : Device.Draws())
        drawn.push_back(draw->Keywords);
    EXPECT_EQ(drawn, (std::vector<std::string>{"", "SECOND", "SECOND", "FIRST SECOND", ""}));
}

TEST_F(ShaderTest, BlockValuesWinOverMaterialValuesWhichWinOverGlobals)
{
    const int tint = PropertyToID("_Tint");
    const int strength = PropertyToID("_Strength");
    const int global = PropertyToID("_OnlyGlobal");
    // _Strength is set at all three levels with a different number, 1 globally, 2 in the material
    // and 3 in the block, so the recorded value tells which level won.
    Shader::SetGlobalFloat(strength, 1);
    Shader::SetGlobalFloat(global, 7);
    Material material(Shader::Find("Sprites/Default"));
    material.SetFloat(strength, 2);
    material.SetColor(tint, {1, 0, 0, 1});
    material.SetTextureScale(PropertyToID("_MainTex"), {2, 3});
    material.SetTextureOffset(PropertyToID("_MainTex"), {0.5f, 0});
    MaterialPropertyBlock block;
    block.SetFloat(strength, 3);

    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh->SetTriangles({0, 1, 2});
    RenderTexture::SetActive(nullptr);
    Graphics::DrawMeshNow(*mesh, glm::mat4(1), material, 0, &block);
    // The same draw without the block must show the material's 2 again, which proves that a
    // block's values last for one draw and are not written into the material.
    Graphics::DrawMeshNow(*mesh, glm::mat4(1), material, 0);

    const auto draws = Device.Draws();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0]->Floats.at("_Strength"), 3);
    EXPECT_EQ(draws[1]->Floats.at("_Strength"), 2);
    EXPECT_EQ(draws[1]->Floats.at("_OnlyGlobal"), 7);
    EXPECT_EQ(draws[1]->Vectors.at("_Tint"), glm::vec4(1, 0, 0, 1));
    // Scale and offset travel as one vector named after the texture with _ST added: scale in x and
    // y, offset in z and w.
    EXPECT_EQ(draws[1]->Vectors.at("_MainTex_ST"), glm::vec4(2, 3, 0.5f, 0));
    EXPECT_EQ(material.GetTextureScale(PropertyToID("_MainTex")), glm::vec2(2, 3));
}

TEST_F(ShaderTest, FindReadsTheShaderFilesOnceAndMissesQuietlyAfterTheFirstError)
{
    auto first = Shader::Find("Kalm");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, Shader::Find("Kalm"));
    EXPECT_EQ(first->PassCount(), 7);
    // The capture begins after the successful lookups, so the count covers only the two failed
    // ones; the second must return null without logging again.
    TestSupport::LogCapture log;
    EXPECT_EQ(Shader::Find("No/Such/Shader"), nullptr);
    EXPECT_EQ(Shader::Find("No/Such/Shader"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    // A failed Find returns null, and passing that on to a Material throws at once, before
    // anything can be drawn with it.
    EXPECT_THROW(Material(nullptr), std::invalid_argument);
}

}  // namespace
