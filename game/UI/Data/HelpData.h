#pragma once
// The help page's content: topics in two genres (the manual and the descriptions), each topic a
// list of pages with a subtitle, a rich-text description and an optional picture (a resource
// path). Read from the JSON data asset "UI/HelpConfig".

#include <memory>
#include <string>
#include <vector>

#include "platform/Json/FieldTable.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

struct HelpData {
    /// One page of a topic.
    struct Page {
        std::string subtitle;
        /// Rich text.
        std::string description;
        /// Resource path of the picture; null or empty: none.
        Platform::NullableString mainTexture;

        PLATFORM_RECORD(Page, subtitle, description, mainTexture)
    };

    std::string identifier;
    /// The list label.
    std::string title;
    /// Pages are held by pointer: the page view tells pages apart by identity.
    std::vector<std::shared_ptr<Page>> pages;

    PLATFORM_RECORD(HelpData, identifier, title, pages)
};

struct HelpConfig {
    /// Resource path of the help content.
    static constexpr const char* c_ResourcePath = "UI/HelpConfig";

    /// Genre 0: how to play.
    std::vector<HelpData> helpDataManual;
    /// Genre 1: descriptions.
    std::vector<HelpData> helpDataDescription;

    /// The larger of the two genres' topic counts.
    size_t GetLongestDataLength() const { return std::max(helpDataManual.size(), helpDataDescription.size()); }
    /// The help content of the application package; empty (logged) when it is missing or damaged.
    static HelpConfig Load();

    PLATFORM_RECORD(HelpConfig, helpDataManual, helpDataDescription)
};

/// First pages, or a new empty page where there is none.
namespace HelpDataExtension {
/// The first page of the first topic; a new empty page for no topics.
std::shared_ptr<HelpData::Page> GetFirstPage(const std::vector<HelpData>& array);
/// The first page of `data`; a new empty page for a topic without pages.
std::shared_ptr<HelpData::Page> GetFirstPage(const HelpData& data);
}  // namespace HelpDataExtension

}  // namespace Oskelt
