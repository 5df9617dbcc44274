#pragma once
// One row of the save/load page's list: the slot number and, for a used slot, its thumbnail,
// name, last line and tags; an empty slot shows its placeholder picture.

#include <memory>

#include "game/VNCore/SharedData/ArchiveInfo.h"
#include "platform/Core/Component.h"
#include "platform/Core/Object.h"

namespace Platform {
class RawImage;
class RectTransform;
class Text;
class Texture;
}  // namespace Platform

namespace Oskelt {

class ArchivePage;
class ButtonEx;

class ArchiveItem : public Platform::Component {
public:
    /// The row's rect transform (template).
    Platform::Ref<Platform::RectTransform> TransformCache;
    Platform::Ref<Platform::Text> m_TitleText;
    Platform::Ref<Platform::Text> m_IndexText;
    Platform::Ref<ButtonEx> m_Button;
    Platform::Ref<Platform::Text> m_ArchiveNameText;
    Platform::Ref<Platform::Text> m_ContentText;
    Platform::Ref<Platform::Text> m_TagText;
    Platform::Ref<Platform::RawImage> m_ScreenshotImage;
    Platform::Ref<Platform::RawImage> m_NullImage;

    /// Shows slot `index` of page `mgr` (`archiveInfo` null: an empty slot).
    void SetData(ArchivePage* mgr, int index, std::shared_ptr<ArchiveInfo> archiveInfo);
    /// Puts `texture` into the row's thumbnail.
    void SetTexture(std::shared_ptr<Platform::Texture> texture);

    /// The slot shown.
    int Index() const { return m_Index; }
    /// "#" and the slot number with at least two digits.
    static std::string IndexLabel(int index);
    /// The used tags joined with " / ".
    static std::string TagLine(const ArchiveInfo& info);

protected:
    void Awake() override;

private:
    Platform::Ref<ArchivePage> m_ArchivePage;
    std::shared_ptr<ArchiveInfo> m_ArchiveInfo;
    int m_Index = 0;
};

}  // namespace Oskelt
