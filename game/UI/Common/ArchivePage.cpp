/*
 * Runs the save/load page around one value, SelectIndex: a row click changes it, and its change
 * handler refills the details panel and moves the action row. The list is laid out again on every
 * frame from ArchiveManager's table, so rows pick up new data and thumbnails by themselves, while
 * the panel must be refreshed by the code that changes a slot. The buttons act on the selected
 * slot, and overwriting or deleting one passes through a confirmation popup. Name and tag edits
 * change the shared ArchiveInfo in place and then call SaveInfo().
 */
#include "game/UI/Common/ArchivePage.h"

#include <algorithm>

#include "game/Managers/Static/ArchiveManager.h"
#include "game/Managers/Static/DataManager.h"
#include "game/UI/Common/ArchiveItem.h"
#include "game/UI/Common/GameplayLink.h"
#include "game/UI/Common/MenuManager.h"
#include "game/UI/Common/IPopupWindowPresenter.h"
#include "game/UI/Common/PopupWindowManager.h"
#include "game/Utils/ButtonEx.h"
#include "game/Utils/ScreenCaptureHelper.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Log.h"
#include "platform/Core/Prefabs.h"
#include "platform/Core/Runtime.h"
#include "platform/Core/SceneManager.h"
#include "platform/Render/RenderTexture.h"
#include "platform/Render/Texture2D.h"
#include "platform/Strings/Numbers.h"
#include "platform/UI/InputField.h"
#include "platform/UI/RawImage.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/Text.h"

namespace Oskelt {

namespace {

// ScreenshotCache is a fixed array of 100 entries indexed by slot, so this count must not exceed
// 100.
constexpr int c_SlotCount = DataManager::c_SlotCount;
constexpr int c_TagPositions = 8;

// `text` without its last code point (never half of one).
std::string WithoutLastCodePoint(std::string text)
{
    if (text.empty())
        return text;
    size_t end = text.size() - 1;
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx, so stepping back over
    // them finds its start: "a" plus a three-byte character has size 4, end goes 3, 2, 1, and "a"
    // remains.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    text.erase(end);
    return text;
}

std::string DefaultTagName(int k)
{
    return "Tag" + Platform::FormatInt(k + 1);
}

}  // namespace

void ArchivePage::Awake()
{
    Platform::Transform* content = m_ContentRectTransform.Get();
    m_ItemPool.emplace(
        [](Platform::Transform* parent) -> ArchiveItem* {
            Platform::GameObject* row = Platform::Prefabs::Instantiate(c_ItemTemplatePath, parent);
            return row ? row->GetComponent<ArchiveItem>() : nullptr;
        },
        content);
    ScreenshotCache.fill(nullptr);
    Platform::Ref<ArchivePage> self(this);
    SelectIndex.OnValueChanged.Subscribe([self](const int& value) {
        if (!self)
            return;
        self->UpdateShowerInfo(value);
        self->UpdateButton(value);
    });
    // The subscribed handler holds its own copies of self and action, because it runs after
    // Awake() has ended and its locals are gone.
    auto wire = [&](const Platform::Ref<ButtonEx>& button, void (ArchivePage::*action)()) {
        if (button)
            button->OnClick.Subscribe([self, action] { if (self) (self.Get()->*action)(); });
    };
    wire(m_SaveArchiveButton, &ArchivePage::OnSaveArchiveButtonClick);
    wire(m_LoadArchiveButton, &ArchivePage::LoadArchive);
    wire(m_DeleteArchiveButton, &ArchivePage::OnDeleteArchiveButtonClick);
    wire(m_AddTagButton, &ArchivePage::AddTag);
    wire(m_DeleteTagButton, &ArchivePage::DeleteTag);
    if (m_ArchiveNameInputField)
        m_ArchiveNameInputField->OnEndEdit.Subscribe([self](std::string text) { if (self) self->OnEditArchiveName(text); });
    for (size_t k = 0; k < m_TagInputFields.size(); ++k) {
        Platform::Ref<Platform::InputField> field = m_TagInputFields[k];
        if (!field)
            continue;
        const int index = static_cast<int>(k);
        field->OnEndEdit.Subscribe([self, index](std::string text) { if (self) self->OnTagEdit(index, std::move(text)); });
        field->OnValueChanged.Subscribe([self, field](std::string text) {
            if (self && field)
                self->OnTagChange(*field, text);
        });
    }
}

void ArchivePage::Update()
{
    UpdateViewportItem();
}

float ArchivePage::RowCentre(int index, int selected)
{
    // Each row lies 302 (277 + 25) below the one before: row 0 is centred at 277 - 86 = 191, row 1
    // at 493. The action row opens under the selected row, so only later rows move by 50; with row
    // 0 selected, row 1 is at 543.
    float centre = (index + 1) * m_EachHeight + m_StartHeight + index * m_SpaceHeight;
    if (selected != -1 && index > selected)
        centre += m_ButtonHeight;
    return centre;
}

float ArchivePage::ContentHeight(int selected)
{
    // With 100 slots this is 27700 - 86 + 2475 + 194 = 30283, or 30333 while the action row is
    // open.
    const float height = c_SlotCount * m_EachHeight + m_StartHeight + (c_SlotCount - 1) * m_SpaceHeight + m_EndHeight;
    return selected != -1 ? height + m_ButtonHeight : height;
}

void ArchivePage::UpdateViewportItem()
{
    Platform::RectTransform* content = m_ContentRectTransform.Get();
    if (content == nullptr || !m_ItemPool)
        return;
    const int selected = SelectIndex.Value();
    content->SetSizeDelta({content->SizeDelta().x, ContentHeight(selected)});
    // Scrolling down moves the content up, so its y is the distance scrolled. The half row added
    // at both ends keeps rows that are only partly in view: at y0 = 0 with nothing selected the
    // limit is 1350 + 138.5 = 1488.5, which takes rows 0 to 4 (centres 191 to 1399) and stops at
    // row 5 (1701).
    const float y0 = content->AnchoredPosition().y;
    const float half = m_EachHeight * 0.5f;
    m_DrawnRows.clear();
    const ArchiveManager::ArchiveInfoTable& infos = ArchiveManager::ArchiveInfos();
    for (int i = 0; i < c_SlotCount; ++i) {
        const float centre = RowCentre(i, selected);
        if (centre > y0 + m_ViewHeight + half)
            break;  // rows only go further down from here
        if (centre < y0 - half)
            continue;
        ArchiveItem* row = m_ItemPool->GetObject();
        if (row->TransformCache)
            row->TransformCache->SetAnchoredPosition({0, -centre});
        row->SetData(this, i, i < static_cast<int>(infos.size()) ? infos[static_cast<size_t>(i)] : nullptr);
        m_DrawnRows.push_back(i);
    }
    m_ItemPool->OnUpdate();
}

std::vector<ArchiveItem*> ArchivePage::Rows() const
{
    return m_ItemPool ? m_ItemPool->Items() : std::vector<ArchiveItem*>{};
}

void ArchivePage::OnClick(int index)
{
    SelectIndex.SetValue(SelectIndex.Value() == index ? -1 : index);
}

// Null when nothing is selected and also when the selected slot is empty, so callers use it as
// their test for a used slot. The pointer is the table's own entry: a change made through it is a
// change of the table, ready for SaveInfo().
std::shared_ptr<ArchiveInfo> ArchivePage::SelectedInfo() const
{
    const int s = SelectIndex.Value();
    if (s < 0 || s >= c_SlotCount)
        return nullptr;
    const ArchiveManager::ArchiveInfoTable& infos = ArchiveManager::ArchiveInfos();
    return s < static_cast<int>(infos.size()) ? infos[static_cast<size_t>(s)] : nullptr;
}

// Visible rows ask again on every frame through SetData(), so a row shows the placeholder until
// the read ends and then picks up the real picture without being told.
std::shared_ptr<Platform::Texture> ArchivePage::GetTexture(int index)
{
    if (index >= 0 && index < c_SlotCount && ScreenshotCache[static_cast<size_t>(index)])
        return ScreenshotCache[static_cast<size_t>(index)];
    LoadTextureAsync(index);
    return NoDataTexture;
}

void ArchivePage::LoadTextureAsync(int index)
{
    if (index < 0 || index >= c_SlotCount || ScreenshotCache[static_cast<size_t>(index)] ||
        LoadingTextureHashSet.count(index) != 0)
        return;
    // Keeps the per-frame calls from starting a second read of the slot. It is entered before the
    // read starts, so that even a callback that came at once would find the entry to erase.
    LoadingTextureHashSet.insert(index);
    Platform::Ref<ArchivePage> self(this);
    DataManager::LoadTextureAsync(index, [self, index](std::shared_ptr<Platform::Texture2D> texture) {
        if (self)
            self->AddTextureToCache(index, std::move(texture));
    });
}

void ArchivePage::AddTextureToCache(int index, std::shared_ptr<Platform::Texture> texture)
{
    // A save made while the old picture was being read has put the newer one in the cache already.
    if (!ScreenshotCache[static_cast<size_t>(index)])
        ScreenshotCache[static_cast<size_t>(index)] = texture;
    // The panel is filled on events, not on every frame, so a picture that arrives late is put
    // there here, and only if its slot is still selected.
    if (SelectIndex.Value() == index && m_ScreenshotImage)
        m_ScreenshotImage->SetTexture(ScreenshotCache[static_cast<size_t>(index)]);
    LoadingTextureHashSet.erase(index);
}

// AddTag() and DeleteTag() leave no gaps, so the index of the first null is both the count and the
// next free position: {"a", "b", null, null} gives 2. An empty string is not null and counts as
// used.
int ArchivePage::GetTagUsedIndex(const ArchiveInfo& info)
{
    if (!info.Tags)
        return 0;
    const std::vector<Platform::NullableString>& tags = *info.Tags;
    const auto firstNull = std::find_if(tags.begin(), tags.end(), [](const Platform::NullableString& tag) { return tag.IsNull(); });
    return static_cast<int>(firstNull - tags.begin());
}

int ArchivePage::TagCapacity(const ArchiveInfo& info) const
{
    // A stored slot may carry more tags than there are fields to edit them in.
    const int length = info.Tags ? static_cast<int>(info.Tags->size()) : 0;
    return std::min(length, static_cast<int>(m_TagInputFields.size()));
}

void ArchivePage::UpdateShowerInfo(int index)
{
    const ArchiveManager::ArchiveInfoTable& infos = ArchiveManager::ArchiveInfos();
    std::shared_ptr<ArchiveInfo> info =
        index >= 0 && index < static_cast<int>(infos.size()) ? infos[static_cast<size_t>(index)] : nullptr;
    auto setText = [](const Platform::Ref<Platform::Text>& text, const std::string& value) {
        if (text)
            text->SetText(value);
    };
    auto show = [](const auto& ref, bool shown) {
        if (ref)
            ref->GetGameObject().SetActive(shown);
    };
    if (info) {
        if (m_ScreenshotImage)
            m_ScreenshotImage->SetTexture(GetTexture(index));
        if (m_ArchiveNameInputField)
            m_ArchiveNameInputField->SetTextWithoutNotify(info->ArchiveName.ValueOrEmpty());
        setText(m_SaveTimeText, info->SaveTime.ValueOrEmpty());
        setText(m_ContentText, info->Content.ValueOrEmpty());
        setText(m_TagsTitleText, "#TAGS");
        const int length = info->Tags ? static_cast<int>(info->Tags->size()) : c_TagPositions;
        setText(m_TagsCountText, Platform::FormatInt(GetTagUsedIndex(*info)) + "/" + Platform::FormatInt(length));
        setText(m_ArchiveIndexText, "NO." + Platform::FormatInt(index + 1));
        show(m_AddTagButton, true);
        show(m_DeleteTagButton, true);
        const int used = GetTagUsedIndex(*info);
        for (size_t k = 0; k < m_TagInputFields.size(); ++k) {
            Platform::InputField* field = m_TagInputFields[k].Get();
            if (field == nullptr)
                continue;
            const bool set = static_cast<int>(k) < used;
            field->GetGameObject().SetActive(set);
            // SetText, unlike the name's call above, reports the change, so OnTagChange() sizes
            // the field to the tag. No tag below used is null, so Value() can be read.
            if (set)
                field->SetText((*info->Tags)[k].Value());
        }
        return;
    }
    if (m_ScreenshotImage)
        m_ScreenshotImage->SetTexture(NoDataTexture);
    if (m_ArchiveNameInputField)
        m_ArchiveNameInputField->SetTextWithoutNotify("");
    for (const auto* text : {&m_SaveTimeText, &m_ContentText, &m_TagsTitleText, &m_TagsCountText, &m_ArchiveIndexText})
        setText(*text, "");
    show(m_AddTagButton, false);
    show(m_DeleteTagButton, false);
    for (const Platform::Ref<Platform::InputField>& field : m_TagInputFields)
        show(field, false);
}

void ArchivePage::UpdateButton(int index)
{
    Platform::RectTransform* row = m_ButtonRectTransform.Get();
    if (row == nullptr)
        return;
    if (index == -1) {
        row->GetGameObject().SetActive(false);
        return;
    }
    row->GetGameObject().SetActive(true);
    // Moves 302 per slot like the rows; slot 0 gives 277 - 84 + 138.5 + 12.5 + 25 = 369 below the
    // top. The plain numbers do not follow the row constants: 138.5 is half of the 277 row height.
    row->SetAnchoredPosition({0, -(index * m_SpaceHeight + (index + 1) * m_EachHeight - 84 + 138.5f + 12.5f + 25)});
}

void ArchivePage::OnSaveArchiveButtonClick()
{
    if (GameplayLink::Host() == nullptr)
        return;
    // An empty slot has nothing to lose and is written at once; with no slot selected,
    // SaveArchive() returns without writing.
    if (!SelectedInfo()) {
        SaveArchive();
        return;
    }
    Platform::Ref<ArchivePage> self(this);
    PopupWindowData data;
    data.Content = "确定要覆盖已有的存档吗？\n已有的存档将会丢失。";
    data.IsTwoButton = true;
    data.LeftButtonText = "确认";
    data.LeftButtonCallback = [self] { if (self) self->SaveArchive(); };
    data.RightButtonText = "取消";
    data.CanCloseWithCancel = true;
    IPopupWindowPresenter::Show(std::move(data));
}

void ArchivePage::SaveArchive()
{
    const int s = SelectIndex.Value();
    IGameplayHost* host = GameplayLink::Host();
    // Tested again because a confirmed overwrite runs this later, when the scene or the selection
    // may have changed.
    if (host == nullptr || s < 0 || s >= c_SlotCount)
        return;
    const Archive archive = host->GetArchive();
    std::shared_ptr<Platform::Texture2D> thumbnail;
    MenuManager* menu = MenuManager::Instance();
    if (menu && menu->ScreenShotRT)
        thumbnail = ScreenCaptureHelper::CropToTexture2D(menu->ScreenShotRT, 1.7777778f, 540);
    // Written first: a save that fails leaves the old picture of the slot in the page.
    ArchiveManager::SaveArchive(archive, thumbnail.get(), s);
    ScreenshotCache[static_cast<size_t>(s)] = thumbnail;
    // The selection did not change, so no event refreshes the panel.
    UpdateShowerInfo(s);
}

void ArchivePage::LoadArchive()
{
    if (!SelectedInfo())
        return;
    const int s = SelectIndex.Value();
    try {
        Archive archive = ArchiveManager::LoadArchive(s);
        if (IGameplayHost* host = GameplayLink::Host()) {
            host->LoadFromArchive(archive);
        } else {
            // With no game running the archive is left as a request first, and only then is the
            // gameplay scene loaded, so that the request is waiting when the scene starts.
            GameplayLink::RequestStartFromArchive(std::move(archive));
            Platform::Runtime::Current().Scenes().LoadScene(c_GameplaySceneName);
        }
    } catch (const std::exception& error) {
        // The player sees why nothing happened; the menu stays open as it was.
        Platform::Log::Error(std::string("读取存档失败: ") + error.what());
        PopupWindowData data;
        data.Content = std::string("读取存档失败：") + error.what();
        data.IsTwoButton = false;
        data.OneButtonText = "好的";
        data.CanCloseWithCancel = true;
        IPopupWindowPresenter::Show(std::move(data));
        return;
    }
    if (MenuManager* menu = MenuManager::Instance())
        menu->CloseMenu();
}

void ArchivePage::OnDeleteArchiveButtonClick()
{
    if (!SelectedInfo())
        return;
    Platform::Ref<ArchivePage> self(this);
    PopupWindowData data;
    data.Content = "确定要删除存档吗？\n删除后将无法恢复。";
    data.IsTwoButton = true;
    data.LeftButtonText = "确认";
    data.LeftButtonCallback = [self] { if (self) self->DeleteArchive(); };
    data.RightButtonText = "取消";
    data.CanCloseWithCancel = true;
    IPopupWindowPresenter::Show(std::move(data));
}

void ArchivePage::DeleteArchive()
{
    if (!SelectedInfo())
        return;
    const int s = SelectIndex.Value();
    ArchiveManager::DeleteArchive(s);
    // GetTexture() gives a cached picture without looking at the slot, so the deleted slot's
    // picture must be dropped here.
    ScreenshotCache[static_cast<size_t>(s)] = nullptr;
    UpdateShowerInfo(s);
}

void ArchivePage::OnEditArchiveName(const std::string& str)
{
    std::shared_ptr<ArchiveInfo> info = SelectedInfo();
    if (!info)
        return;
    info->ArchiveName = str;
    ArchiveManager::SaveInfo();
}

void ArchivePage::AddTag()
{
    std::shared_ptr<ArchiveInfo> info = SelectedInfo();
    if (!info)
        return;
    if (!info->Tags)
        info->Tags.emplace(c_TagPositions);  // a slot written without tags gets the positions of a saved one
    const int used = GetTagUsedIndex(*info);
    // The count is also the index of the new tag: with two tags in use, position 2 becomes "Tag3".
    if (used >= TagCapacity(*info))
        return;
    (*info->Tags)[static_cast<size_t>(used)] = DefaultTagName(used);
    UpdateShowerInfo(SelectIndex.Value());
    ArchiveManager::SaveInfo();
}

void ArchivePage::DeleteTag()
{
    std::shared_ptr<ArchiveInfo> info = SelectedInfo();
    if (!info)
        return;
    // Only the last used tag goes, and it is set to null rather than erased: no gap forms before
    // the first null, and the list keeps its length for AddTag().
    const int used = GetTagUsedIndex(*info);
    if (used <= 0)
        return;
    (*info->Tags)[static_cast<size_t>(used - 1)] = nullptr;
    UpdateShowerInfo(SelectIndex.Value());
    ArchiveManager::SaveInfo();
}

void ArchivePage::OnTagEdit(int k, std::string text)
{
    std::shared_ptr<ArchiveInfo> info = SelectedInfo();
    if (!info || !info->Tags || k < 0 || k >= static_cast<int>(info->Tags->size()))
        return;
    // An emptied field does not remove its tag; the tag gets its default name back, "Tag2" for k =
    // 1, and the field is set to match.
    if (text.empty()) {
        text = DefaultTagName(k);
        if (k < static_cast<int>(m_TagInputFields.size()) && m_TagInputFields[static_cast<size_t>(k)])
            m_TagInputFields[static_cast<size_t>(k)]->SetText(text);
    }
    (*info->Tags)[static_cast<size_t>(k)] = text;
    ArchiveManager::SaveInfo();
}

void ArchivePage::OnTagChange(Platform::InputField& inputField, const std::string& value)
{
    Platform::Text* text = inputField.TextComponent();
    if (text == nullptr)
        return;
    std::string fitted = value;
    float width = text->GetPreferredValues(fitted).x;
    // The text is measured again after each removed character, since widths differ by character;
    // an empty text ends the loop whatever its width.
    while (width > c_MaxTagWidth && !fitted.empty()) {
        fitted = WithoutLastCodePoint(std::move(fitted));
        width = text->GetPreferredValues(fitted).x;
    }
    if (fitted != value) {
        inputField.SetText(fitted);  // reported again, and then sized
        return;
    }
    // The field is 65 wider than its text: a width of 100 gives 165, and the limit of 215 gives
    // 280.
    if (auto* rect = dynamic_cast<Platform::RectTransform*>(&inputField.GetTransform()))
        rect->SetSizeDelta({width + 65, rect->SizeDelta().y});
}

}  // namespace Oskelt
