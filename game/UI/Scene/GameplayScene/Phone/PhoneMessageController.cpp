/*
 * Lays out a bubble for a message and keeps its slide and opacity in step with that message's
 * FadeInValue. Render does the full layout when the message changes, and Update repeats only the
 * fade, since the value moves between renders. Every position and side is set anew on each layout,
 * because a reused bubble may have shown a message from the other side before.
 */
#include "game/UI/Scene/GameplayScene/Phone/PhoneMessageController.h"

#include "game/Managers/Static/ResourcesManager.h"
#include "game/VNCore/Command/Phone/AddMessage.h"
#include "platform/Render/Sprite.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/Image.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/Text.h"

namespace Oskelt {

namespace {

void SetX(Platform::RectTransform* rect, float x)
{
    if (rect != nullptr)
        rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}

// Sets the sign outright instead of flipping it, so repeated calls on a reused part give the same
// result.
void Mirror(Platform::RectTransform* rect, bool mirrored)
{
    if (rect == nullptr)
        return;
    glm::vec3 scale = rect->LocalScale();
    scale.x = mirrored ? -1.0f : 1.0f;
    rect->SetLocalScale(scale);
}

}  // namespace

void PhoneMessageController::Render(const std::shared_ptr<MessageData>& data)
{
    // Messages are compared by pointer, so a change inside the message already shown is not laid
    // out again. A null message leaves the bubble's current one in place.
    if (data == m_CurrentData || data == nullptr) {
        ApplyFade();
        return;
    }
    m_CurrentData = data;
    const bool own = data->IsSendMyself;
    const float height = data->Height();
    const glm::vec2 textSize = data->TextSize;
    if (Platform::RectTransform* rect = m_Data.TransformCache.Get())
        rect->SetSizeDelta({rect->SizeDelta().x, height});
    if (m_Data.AvatarImage)
        SetX(m_Data.AvatarImage->GetRectTransform(), own ? -c_AvatarPosX : c_AvatarPosX);
    // Text 100 wide starts at -175 for others; for the player it starts at 175 - 100 = 75 and so
    // ends at 175.
    if (m_Data.ContentText)
        SetX(m_Data.ContentText->GetRectTransform(), own ? -c_ContentPosX - textSize.x : c_ContentPosX);
    if (Platform::RectTransform* back = m_Data.ContentBackGroundRectTransform.Get()) {
        SetX(back, own ? -c_ContentBackGroundPosX : c_ContentBackGroundPosX);
        // The extra 30 leaves 15 on each side of the text. For text 100 wide the background is 130
        // wide: from -190 to -60 for others, and from 190 back to 60 when mirrored.
        back->SetSizeDelta({textSize.x + 30, textSize.y + 20});
        Mirror(back, own);
    }
    const Platform::HorizontalAlignment side = own ? Platform::HorizontalAlignment::Right : Platform::HorizontalAlignment::Left;
    if (m_Data.NameText)
        m_Data.NameText->SetAlignment(side, Platform::VerticalAlignment::Middle);
    if (m_Data.TitleText)
        m_Data.TitleText->SetAlignment(side, Platform::VerticalAlignment::Middle);

    const std::string& title = data->Title.ValueOrEmpty();
    float badge = 0;
    // The name's width is cut by the badge on both sides, which keeps its rectangle centred for
    // either alignment. A title 40 wide makes a badge of 50, from -190 to -140, and a name 360 - 2
    // × 50 = 260 wide, starting at -130.
    if (m_Data.TitleText && !title.empty())
        badge = m_Data.TitleText->GetPreferredValues(title, c_TitleMeasureWidth).x;
    if (Platform::Image* titleBack = m_Data.TitleBackGroundImage.Get()) {
        Platform::RectTransform* rect = titleBack->GetRectTransform();
        if (rect != nullptr) {
            rect->SetSizeDelta({badge + 10, 17});
            SetX(rect, own ? -c_ContentBackGroundPosX : c_ContentBackGroundPosX);
            Mirror(rect, own);
        }
        titleBack->SetEnabled(!title.empty());
    }
    // Without a badge the name keeps the badge's share too (360 − 2 × 10).
    if (m_Data.NameText)
        if (Platform::RectTransform* rect = m_Data.NameText->GetRectTransform())
            rect->SetSizeDelta({c_NameWidth - 2 * (badge + 10), 25});

    if (m_Data.NameText)
        m_Data.NameText->SetText(data->Name.ValueOrEmpty());
    if (m_Data.ContentText)
        m_Data.ContentText->SetText(data->Content.ValueOrEmpty());
    if (m_Data.TitleText)
        m_Data.TitleText->SetText(title);
    if (m_Data.AvatarImage)
        m_Data.AvatarImage->SetSprite(ResourcesManager::GetSprite(AddMessage::AvatarPath(data->AvatarFileName, data->Name)));
    ApplyFade();
}

void PhoneMessageController::Update() { ApplyFade(); }

void PhoneMessageController::ApplyFade()
{
    if (!m_CurrentData)
        return;
    const float fade = m_CurrentData->FadeInValue;
    // At a fade of 0.4 the bubble stands 30 units to the left at opacity 0.4; at 1 it is in place
    // and opaque.
    SetX(m_Data.TransformCache.Get(), (1 - fade) * -50);
    if (m_Data.MessageCanvasGroup)
        m_Data.MessageCanvasGroup->SetAlpha(fade);
}

}  // namespace Oskelt
