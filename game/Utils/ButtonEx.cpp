/*
 * Adds the game's events, sounds and selection graphics to a toolkit button. The pointer handlers
 * call the base Button first, then raise their own event, then update the hover flag and play a
 * sound. The selected and hovering flags together decide in RefreshSelectGraphics which graphic is
 * shown.
 */
#include "game/Utils/ButtonEx.h"

#include "game/Managers/SceneObjects/AudioManager.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Log.h"
#include "platform/UI/Graphic.h"

namespace Oskelt {
namespace {

void Show(const Platform::Ref<Platform::Graphic>& graphic, bool shown)
{
    if (Platform::Graphic* target = graphic.Get())
        target->GetGameObject().SetActive(shown);
}

}  // namespace

void ButtonEx::Awake()
{
    Button::Awake();
    RefreshSelectGraphics();
}

void ButtonEx::OnEnable()
{
    Button::OnEnable();
    RefreshSelectGraphics();
}

void ButtonEx::OnPointerClick(Platform::PointerEventData& eventData)
{
    // Other buttons stop here, before the base class, the event and the click sound.
    if (eventData.Button != Platform::PointerButton::Left)
        return;
    Button::OnPointerClick(eventData);
    onPointerClick.RaiseGuarded("ButtonEx pointer click");
    _isHovering = false;
    if (ClickSound)
        PlaySound(ClickSound);
}

void ButtonEx::OnPointerEnter(Platform::PointerEventData& eventData)
{
    Button::OnPointerEnter(eventData);
    onPointerEnter.RaiseGuarded("ButtonEx pointer enter");
    _isHovering = true;
    if (HoverSound)
        PlaySound(HoverSound);
    RefreshSelectGraphics();
}

void ButtonEx::OnPointerExit(Platform::PointerEventData& eventData)
{
    Button::OnPointerExit(eventData);
    onPointerExit.RaiseGuarded("ButtonEx pointer exit");
    _isHovering = false;
    RefreshSelectGraphics();
}

void ButtonEx::SetSelected(bool selected)
{
    // Raised on the change to selected and before the flag is stored, so a handler still reads
    // IsSelected() as false. Selecting twice raises it once.
    if (selected && !_isSelected)
        onSelected.RaiseGuarded("ButtonEx selected");
    _isSelected = selected;
    RefreshSelectGraphics();
}

void ButtonEx::RefreshSelectGraphics()
{
    if (!UsingSelectGraphics)
        return;
    // Exactly one of the three conditions holds, and selection wins over hovering.
    Show(GraphicSelected, _isSelected);
    Show(GraphicUnselected, !_isSelected && !_isHovering);
    Show(GraphicHovering, !_isSelected && _isHovering);
}

void ButtonEx::PlaySound(const std::shared_ptr<Platform::AudioClip>& clip)
{
    // Without an audio manager in the scene the sound is dropped with a warning.
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayShortAudio(clip);
    else
        Platform::Log::Warning("AudioManager is not exist!");
}

}  // namespace Oskelt
