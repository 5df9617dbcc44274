#pragma once
// The phone panel and its chat view.

#include <functional>
#include <memory>

#include "game/VNCore/SharedData/ChatData.h"
#include "game/VNCore/SharedData/MessageData.h"

namespace Oskelt {

class IPhoneManager {
public:
    virtual ~IPhoneManager() = default;
    /// Hides the close button and fades the panel in.
    virtual void OpenPanel() = 0;
    /// Shows the close button; each press runs `callback`.
    virtual void ShowCloseButton(std::function<void()> callback) = 0;
    /// Fades the panel out and then hides it.
    virtual void ClosePanel() = 0;
};

class IPhoneChatController {
public:
    virtual ~IPhoneChatController() = default;
    /// Makes `data` the current chat and lays out its messages.
    virtual void Init(std::shared_ptr<ChatData> data) = 0;
    /// Appends `data` to the current chat and shows it.
    virtual void AddMessage(std::shared_ptr<MessageData> data) = 0;
};

}  // namespace Oskelt
