/*
 * Keeps the stack of cancel actions and feeds it from the input. Init subscribes Temp_Input to the
 * frame update, and a cancel found there goes to OnCancel, which runs the top entry or opens the
 * quit question. Register, Unregister and OnCancel call Init themselves, so no separate start-up
 * call has to come first.
 */
#include "game/Managers/Static/CancelStack.h"

#include <algorithm>
#include <vector>

#include "game/Managers/SceneObjects/AppEventFunctionCallback.h"
#include "game/Managers/Static/CancelAction.h"
#include "game/Settings/GameplaySettings.h"
#include "game/UI/Common/IPopupWindowPresenter.h"
#include "platform/App/Application.h"
#include "platform/Input/Input.h"

namespace Oskelt {
namespace {

struct StackState {
    bool Initialized = false;
    std::vector<CancelAction> CancalActionList;  // the last element is the top
    int UpdateHandler = 0;
};

StackState& State()
{
    static StackState state;
    return state;
}

void QuitApplication()
{
    if (Platform::Application::Exists())
        Platform::Application::Current().Quit();
}

}  // namespace

void CancelStack::Init()
{
    StackState& state = State();
    if (state.Initialized)
        return;
    state.Initialized = true;
    state.CancalActionList.clear();
    state.UpdateHandler = AppEventFunctionCallback::UpdateEvent.Subscribe([] { Temp_Input(); });
}

void CancelStack::Register(std::function<void()> action, const std::string& id, bool isOneTime)
{
    Init();
    State().CancalActionList.emplace_back(std::move(action), id, isOneTime);
}

void CancelStack::Unregister(const std::string& id)
{
    Init();
    // Entries of other owners keep their order: removing "a" from a, b, a leaves b. An unknown id
    // changes nothing.
    std::erase_if(State().CancalActionList, [&id](const CancelAction& entry) { return entry.Id() == id; });
}

void CancelStack::OnCancel()
{
    Init();
    std::vector<CancelAction>& stack = State().CancalActionList;
    if (stack.empty()) {
        ShowExitConfirmationPopup();
        return;
    }
    // A copy: the action may register or unregister entries while it runs.
    CancelAction top = stack.back();
    // Removed before it runs, because the action may push an entry of its own. With A, B on the
    // stack and B registering C, the result is A, C; popping afterwards would drop C and leave B.
    if (top.IsOneTime())
        stack.pop_back();
    // An entry with an empty action still uses up the cancel, without the error that calling an
    // empty function would throw.
    if (top.Action())
        top.Action()();
}

std::size_t CancelStack::Count()
{
    return State().CancalActionList.size();
}

void CancelStack::Temp_Input()
{
    if (!Platform::Input::Exists())
        return;
    const Platform::Input& input = Platform::Input::Current();
    // Both in one frame still make one cancel; the setting is read only when the button went down.
    if (input.GetKeyDown(Platform::KeyCode::Escape) ||
        (input.GetMouseButtonDown(1) && GameplaySettings::Instance().AllowMouseReturnInput.Value()))
        OnCancel();
}

void CancelStack::ShowExitConfirmationPopup()
{
    PopupWindowData popup;
    popup.Content = "确定要退出游戏吗？";
    popup.IsTwoButton = true;
    popup.LeftButtonText = "确定";
    // Only this button gets a callback; the other one is given just its text.
    popup.LeftButtonCallback = QuitApplication;
    popup.RightButtonText = "取消";
    popup.CanCloseWithCancel = true;
    IPopupWindowPresenter::Show(std::move(popup));
}

void CancelStack::Reset()
{
    StackState& state = State();
    // Has to come before the state is overwritten, which loses the handler number. A subscription
    // left behind would go on calling Temp_Input beside the one the next Init makes, so one key
    // press would cancel twice.
    if (state.UpdateHandler != 0)
        AppEventFunctionCallback::UpdateEvent.Unsubscribe(state.UpdateHandler);
    state = StackState{};
}

}  // namespace Oskelt
