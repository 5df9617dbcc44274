// The dialog box: the typing ramp, appended text, the name plate, the avatar's states and the
// click marker's place.

#include <gtest/gtest.h>

#include "game/UI/Scene/GameplayScene/GameplayTestSupport.h"
#include "game/VNCore/Render/ShaderKeywords.h"
#include "game/VNCore/Utils/IntCompleteToken.h"
#include "platform/Core/GameObject.h"
#include "platform/Render/Material.h"
#include "platform/Render/Texture2D.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/Image.h"
#include "platform/UI/RawImage.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/Text.h"

using namespace GameplayTest;
using Oskelt::DialogBoxController;

namespace {

// Builds a single dialog box on a bare canvas and starts no script, so a test drives the box by
// direct calls and its own frames.
class DialogBoxTest : public GameplayFixture {
protected:
    DialogBoxTest()
    {
        Platform::GameObject* canvas = Platform::GameObject::CreateWith<Platform::RectTransform>("Canvas");
        canvas->AddComponent<Platform::Canvas>();
        Box = Oskelt::BuildDialogBox(&canvas->GetTransform(), "Box");
        // Found by its place among the box's children, as the wait bar is (child 4), so reordering
        // what BuildDialogBox creates breaks these lookups.
        Avatar = Box->GetGameObject().GetTransform().GetChild(1)->GetGameObject().GetComponent<Platform::RawImage>();
    }

    /// The alpha of every laid-out character of the box's text.
    std::vector<int> Alphas()
    {
        // Reads back the vertex colours the reveal wrote. One vertex stands for the whole
        // character, so a gradient inside a character goes unnoticed.
        std::vector<int> alphas;
        const Platform::TextInfo& info = Box->ContentText->GetTextInfo();
        for (const Platform::CharacterInfo& character : info.Characters) {
            if (character.VertexIndex < 0) {
                alphas.push_back(-1);  // not drawn
                continue;
            }
            alphas.push_back(info.SubMeshes[static_cast<std::size_t>(character.SubMeshIndex)]
                                 .Colors[static_cast<std::size_t>(character.VertexIndex)]
                                 .A);
        }
        return alphas;
    }

    DialogBoxController* Box = nullptr;
    Platform::RawImage* Avatar = nullptr;
};

TEST_F(DialogBoxTest, TheNewestCharactersFadeInAlongARampAndWhiteSpaceKeepsItsPlace)
{
    struct Row {
        const char* Text;
        float Target;
        int FadeInNum;
        std::vector<int> Alphas;  // 0: past the visible limit; -1: white space, never drawn
    };
    // With d = Target − index, alpha is 0 for d ≤ 0, 255 once d reaches FadeInNum, and 42 less for
    // each place short of it. At Target 10, index 4 has d = 6 and gives 255, index 9 has d = 1 and
    // gives 255 − 5 × 42 = 45; at 10.5 it gains half a step, 66. White space still uses up its
    // place.
    const Row rows[] = {
        {"一二三四五六七八九十", 10.0f, 6, {255, 255, 255, 255, 255, 213, 171, 129, 87, 45}},
        {"一二三四五六七八九十", 10.5f, 6, {255, 255, 255, 255, 255, 234, 192, 150, 108, 66}},
        {"一二三四五六七八九十", 6.0f, 6, {255, 213, 171, 129, 87, 45, 0, 0, 0, 0}},
        {"一二 四五六七八九十", 6.0f, 6, {255, 213, -1, 129, 87, 45, 0, 0, 0, 0}},
        {"一二三四五六七八九十", 5.0f, 0, {255, 255, 255, 255, 255, 0, 0, 0, 0, 0}},
        {"一二三四五六七八九十", 16.0f, 6, {255, 255, 255, 255, 255, 255, 255, 255, 255, 255}},
        {"一二三四五六七八九十", 0.0f, 6, std::vector<int>(10, 0)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.Text) + " at " + std::to_string(row.Target));
        Box->ClearText();
        Box->ContentText->SetText(row.Text);
        Box->Target = row.Target;
        Box->FadeInNum = row.FadeInNum;
        // Called directly with no frame in between, so Target still has the row's exact value.
        Box->UpdateReveal();
        EXPECT_EQ(Alphas(), row.Alphas);
    }
}

TEST_F(DialogBoxTest, AnAppendedLineKeepsTheEarlierTextAndEndsWholeAndOpaque)
{
    const int token = Oskelt::IntCompleteToken::GetToken();
    Box->ClearText();
    Box->SetText("前半句，", 0.4f, token);
    EXPECT_EQ(Box->FadeInNum, 6);
    // Ends the first line's typing through the token both lines share. With no ClearText before
    // the next SetText, the new text is joined to the old.
    Platform::Tweens::Complete(token);
    Box->SetText("后半句。", 0.4f, token);
    EXPECT_EQ(Box->ContentText->GetText(), "前半句，后半句。");
    Run(0.5);
    // The reveal runs FadeInNum places past the 8 characters, to 14. Stopping at 8 would leave the
    // last character at 45.
    EXPECT_FLOAT_EQ(Box->Target, 8 + 6.0f);
    EXPECT_EQ(Alphas(), std::vector<int>(8, 255));

    // No text laid out: the marker goes to the origin.
    Box->ClearText();
    EXPECT_EQ(Box->GetContentEndPos(), glm::vec2(0, 0));
}

TEST_F(DialogBoxTest, TheNamePlateFadesWithTheName)
{
    auto* plate = Box->NameBackGroundImage.Get();
    Box->SetName("凯莎");
    Run(0.3);
    EXPECT_FLOAT_EQ(plate->Alpha(), 1.0f);
    EXPECT_EQ(Box->NameText->GetText(), "凯莎");
    Box->SetName("");
    Run(0.3);
    EXPECT_FLOAT_EQ(plate->Alpha(), 0.0f);
}

TEST_F(DialogBoxTest, TheAvatarShowsCrossFadesBetweenSpeakersAndHides)
{
    auto first = std::make_shared<Platform::Texture2D>(64, 128);
    auto second = std::make_shared<Platform::Texture2D>(64, 128);
    auto third = std::make_shared<Platform::Texture2D>(64, 128);
    Oskelt::CharacterAvatarData data;
    data.Scale = 4;
    data.Pos = {0.25f, 0.5f};

    Box->SetAvatar(first, &data);
    EXPECT_TRUE(Avatar->IsEnabled());
    EXPECT_EQ(Box->ShownAvatarTexture(), first);
    Run(0.25);
    EXPECT_FLOAT_EQ(Avatar->Alpha(), 1.0f);
    const auto& material = *Avatar->GetMaterial();
    EXPECT_EQ(material.GetTextureOffset(Oskelt::ShaderKeywords::MainTextureShaderID), glm::vec2(0.25f, 0.5f));
    // A Scale of 4 gives 1/4 = 0.25 across; down, the texture's aspect comes in too: 0.25 × 64/128
    // = 0.125.
    EXPECT_EQ(material.GetTextureScale(Oskelt::ShaderKeywords::MainTextureShaderID), glm::vec2(0.25f, 0.125f));

    Box->SetAvatar(first, &data);  // the same speaker: no new fade
    // A result of 0 shows that the repeated call left no tween on the avatar.
    EXPECT_EQ(Platform::Tweens::KillTarget(*Avatar), 0);

    // Two changes within the cross-fade: the first swap never happens, the second wins.
    Box->SetAvatar(second, &data);
    // Stops short of the fade's end: the shown texture is replaced only when a cross-fade
    // completes.
    Run(0.1);
    EXPECT_EQ(Box->ShownAvatarTexture(), first);
    Box->SetAvatar(third, &data);
    Run(0.25);
    EXPECT_EQ(Box->ShownAvatarTexture(), third);
    EXPECT_EQ(Avatar->GetTexture(), third);
    EXPECT_FLOAT_EQ(material.GetFloat(Oskelt::ShaderKeywords::CrossFadeProgressShaderID), 0.0f);

    // A speaker without avatar data hides it: faded out, then disabled.
    Box->SetAvatar(first, nullptr);
    // The shown texture is null at once, while the component stays enabled until the fade-out
    // ends.
    EXPECT_EQ(Box->ShownAvatarTexture(), nullptr);
    Run(0.25);
    EXPECT_FALSE(Avatar->IsEnabled());
    Box->SetAvatar(second, &data);
    EXPECT_TRUE(Avatar->IsEnabled());
    EXPECT_EQ(Box->ShownAvatarTexture(), second) << "shown directly after a hide";
}

TEST_F(DialogBoxTest, TheWaitBarFadesInWhileShownAndOutWhenLeft)
{
    auto* group = Box->GetGameObject().GetTransform().GetChild(4)->GetGameObject().GetComponent<Platform::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    Frame(0.1);
    Box->UpdateWaitProgress("VOICE", 0.5f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f) << "5 × the frame's 0.1 s";
    auto* bar = group->GetTransform().GetChild(1)->GetGameObject().GetComponent<Platform::RectTransform>();
    // Half of a full width of 135.
    EXPECT_EQ(bar->SizeDelta(), glm::vec2(67.5f, 6));
    EXPECT_EQ(group->GetTransform().GetChild(0)->GetGameObject().GetComponent<Platform::Text>()->GetText(), "VOICE");
    // No frame runs between these calls, so each adds the same 0.5; the second would reach 1.5
    // without the limit.
    Box->UpdateWaitProgress("VOICE", 0.6f);
    Box->UpdateWaitProgress("VOICE", 0.7f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f) << "held at 1";
    Box->UpdateProgressAlpha();
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
}

}  // namespace
