/*
 * Fills one list row from a slot's ArchiveInfo and passes its click on to the page. The page calls
 * SetData() for the visible rows on every frame, so a row keeps no state that must outlast a
 * frame. A null info marks an empty slot and switches the row to its placeholder.
 */
#include "game/UI/Common/ArchiveItem.h"

#include "game/UI/Common/ArchivePage.h"
#include "game/Utils/ButtonEx.h"
#include "platform/Strings/Numbers.h"
#include "platform/UI/RawImage.h"
#include "platform/UI/Text.h"

namespace Oskelt {

void ArchiveItem::Awake()
{
    // Subscribed once, but m_Index is read at the click, since a row may be given another slot
    // later.
    Platform::Ref<ArchiveItem> self(this);
    if (m_Button)
        m_Button->OnClick.Subscribe([self] {
            if (self && self->m_ArchivePage)
                self->m_ArchivePage->OnClick(self->m_Index);
        });
}

std::string ArchiveItem::IndexLabel(int index)
{
    // Index 0 gives "#01", 9 gives "#10" and 99 gives "#100".
    const std::string number = Platform::FormatInt(index + 1);
    return "#" + (number.size() < 2 ? "0" + number : number);
}

std::string ArchiveItem::TagLine(const ArchiveInfo& info)
{
    std::string line;
    // This is 0 when the slot has no tag list, so the loop reads the list only when it exists.
    const int used = ArchivePage::GetTagUsedIndex(info);
    for (int k = 0; k < used; ++k)
        line += (k > 0 ? " / " : "") + (*info.Tags)[static_cast<size_t>(k)].ValueOrEmpty();
    return line;
}

void ArchiveItem::SetData(ArchivePage* mgr, int index, std::shared_ptr<ArchiveInfo> archiveInfo)
{
    m_ArchivePage = mgr;
    m_ArchiveInfo = std::move(archiveInfo);
    m_Index = index;
    if (m_IndexText)
        m_IndexText->SetText(IndexLabel(index));
    const bool used = m_ArchiveInfo != nullptr;
    if (m_NullImage)
        m_NullImage->SetEnabled(!used);
    for (Platform::Text* text : {m_TitleText.Get(), m_ArchiveNameText.Get(), m_ContentText.Get(), m_TagText.Get()})
        if (text)
            text->SetEnabled(used);
    if (m_ScreenshotImage)
        m_ScreenshotImage->SetEnabled(used);
    if (!used)
        return;
    if (m_ScreenshotImage && mgr)
        m_ScreenshotImage->SetTexture(mgr->GetTexture(index));
    if (m_ArchiveNameText)
        m_ArchiveNameText->SetText(m_ArchiveInfo->ArchiveName.ValueOrEmpty());
    if (m_ContentText)
        m_ContentText->SetText(m_ArchiveInfo->Content.ValueOrEmpty());
    if (m_TagText)
        m_TagText->SetText(TagLine(*m_ArchiveInfo));
}

void ArchiveItem::SetTexture(std::shared_ptr<Platform::Texture> texture)
{
    if (m_ScreenshotImage)
        m_ScreenshotImage->SetTexture(std::move(texture));
}

}  // namespace Oskelt
