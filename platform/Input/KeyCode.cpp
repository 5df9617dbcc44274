#include "platform/Input/KeyCode.h"

#include <algorithm>
#include <array>

namespace Platform {
namespace {

constexpr KeyCodeInfo c_KeyCodes[] = {
#define PLATFORM_KEY_CODE_INFO(name, value) {KeyCode::name, #name},
    PLATFORM_KEY_CODES(PLATFORM_KEY_CODE_INFO)
#undef PLATFORM_KEY_CODE_INFO
};

static_assert(std::is_sorted(std::begin(c_KeyCodes), std::end(c_KeyCodes),
                             [](const KeyCodeInfo& a, const KeyCodeInfo& b) { return a.Code < b.Code; }),
              "the key-code list must ascend");
static_assert(static_cast<int32_t>(std::end(c_KeyCodes)[-1].Code) < c_KeyCodeLimit);

// Position in c_KeyCodes per value, -1 for holes: names are looked up every time a debug
// popup or a settings page shows one, so a table beats a search.
constexpr std::array<int16_t, c_KeyCodeLimit> MakeIndex()
{
    std::array<int16_t, c_KeyCodeLimit> index{};
    index.fill(-1);
    for (size_t i = 0; i < std::size(c_KeyCodes); ++i)
        index[static_cast<size_t>(c_KeyCodes[i].Code)] = static_cast<int16_t>(i);
    return index;
}
constexpr auto c_Index = MakeIndex();

}  // namespace

std::span<const KeyCodeInfo> AllKeyCodes()
{
    return c_KeyCodes;
}

bool IsKnownKeyCode(int32_t value)
{
    return value >= 0 && value < c_KeyCodeLimit && c_Index[static_cast<size_t>(value)] >= 0;
}

std::string_view KeyCodeName(KeyCode code)
{
    const auto value = static_cast<int32_t>(code);
    if (!IsKnownKeyCode(value))
        return {};
    return c_KeyCodes[static_cast<size_t>(c_Index[static_cast<size_t>(value)])].Name;
}

KeyCode MouseButtonKeyCode(int button)
{
    if (button < 0 || button > 4)
        return KeyCode::None;
    return static_cast<KeyCode>(static_cast<int32_t>(KeyCode::Mouse0) + button);
}

}  // namespace Platform
