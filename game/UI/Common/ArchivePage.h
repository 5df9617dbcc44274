#pragma once
// The menu's save/load page: the 100 save slots in a scrolling list that draws only the rows near
// the visible part, a details panel for the selected slot (thumbnail, editable name, save time,
// last line, up to eight editable tags) and an action row with save, load and delete under the
// selected row. Saving works in the gameplay scene only; loading works there (in place) and on the
// title (by starting the gameplay scene); overwriting and deleting ask first. Thumbnails are read
// and decoded in the background once per slot and kept while the page lives.

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/Plugins/Ostrel/Ostrel.h"
#include "game/Utils/BindableProperty.h"
#include "game/UI/Common/MenuPageBase.h"
#include "game/VNCore/SharedData/ArchiveInfo.h"

namespace Platform {
class InputField;
class RawImage;
class RectTransform;
class Text;
class Texture;
}  // namespace Platform

namespace Oskelt {

class ArchiveItem;
class ButtonEx;

class ArchivePage : public MenuPageBase {
public:
    /// Resource path of the row template.
    static constexpr const char* c_ItemTemplatePath = "Prefabs/UI/ArchiveItem";
    static constexpr float m_ViewHeight = 1350;
    static constexpr float m_StartHeight = -86;
    static constexpr float m_EachHeight = 277;
    static constexpr float m_ButtonHeight = 50;
    static constexpr float m_SpaceHeight = 25;
    static constexpr float m_EndHeight = 194;
    /// The widest a tag field's text may be.
    static constexpr float c_MaxTagWidth = 215;

    Platform::Ref<Platform::RectTransform> m_ContentRectTransform;
    Platform::Ref<Platform::RectTransform> m_ButtonRectTransform;
    Platform::Ref<ButtonEx> m_SaveArchiveButton, m_LoadArchiveButton, m_DeleteArchiveButton;
    /// Shown where no thumbnail is available.
    std::shared_ptr<Platform::Texture> NoDataTexture;
    Platform::Ref<Platform::RawImage> m_ScreenshotImage;
    Platform::Ref<Platform::InputField> m_ArchiveNameInputField;
    Platform::Ref<Platform::Text> m_SaveTimeText, m_ContentText;
    Platform::Ref<Platform::Text> m_TagsTitleText, m_TagsCountText;
    Platform::Ref<Platform::Text> m_ArchiveIndexText;
    std::vector<Platform::Ref<Platform::InputField>> m_TagInputFields;
    Platform::Ref<ButtonEx> m_AddTagButton, m_DeleteTagButton;

    /// The selected slot, -1 for none.
    BindableProperty<int> SelectIndex{-1};
    /// Loaded thumbnails by slot; null: not loaded.
    std::array<std::shared_ptr<Platform::Texture>, 100> ScreenshotCache{};
    /// Slots whose thumbnail is being read.
    std::set<int> LoadingTextureHashSet;

    /// A row's click: selects the slot, or deselects it when it is selected already.
    void OnClick(int index);
    /// The slot's cached thumbnail; when there is none, starts reading it and gives NoDataTexture.
    std::shared_ptr<Platform::Texture> GetTexture(int index);
    /// The details panel for slot `index` (-1: none).
    void UpdateShowerInfo(int index);
    /// Shows the action row under slot `index`, or hides it for -1.
    void UpdateButton(int index);
    /// The list: rows near the visible part drawn from the pool.
    void UpdateViewportItem();

    void OnSaveArchiveButtonClick();
    void SaveArchive();
    void LoadArchive();
    void OnDeleteArchiveButtonClick();
    void DeleteArchive();
    void OnEditArchiveName(const std::string& str);
    void AddTag();
    void DeleteTag();
    /// The end of an edit of tag field `k` with text `text`.
    void OnTagEdit(int k, std::string text);
    /// A change of a tag field's text: trims it to the widest allowed, then sizes the field.
    void OnTagChange(Platform::InputField& inputField, const std::string& value);

    /// The number of used tags: up to the first null.
    static int GetTagUsedIndex(const ArchiveInfo& info);
    /// Centre of row `index` from the top of the list, with selection `selected`.
    static float RowCentre(int index, int selected);
    /// Height of the list's content with selection `selected`.
    static float ContentHeight(int selected);
    /// The rows shown now (slot indices, in draw order), for tests and diagnostics.
    const std::vector<int>& DrawnRows() const { return m_DrawnRows; }
    /// The live rows of the pool.
    std::vector<ArchiveItem*> Rows() const;

protected:
    void Awake() override;
    void Update() override;

private:
    std::shared_ptr<ArchiveInfo> SelectedInfo() const;
    void LoadTextureAsync(int index);
    void AddTextureToCache(int index, std::shared_ptr<Platform::Texture> texture);
    int TagCapacity(const ArchiveInfo& info) const;

    std::optional<Ostrel<ArchiveItem>> m_ItemPool;
    std::vector<int> m_DrawnRows;
};

}  // namespace Oskelt
