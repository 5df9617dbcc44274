#pragma once
// Building stage command lists in tests: Cmd<T>(setter) makes a command and sets its fields.

#include <functional>
#include <memory>

#include "game/VNCore/Architecture/Model/ScriptModel.h"
#include "game/VNCore/Command/BackGround/AddBackGround.h"
#include "game/VNCore/Command/BackGround/ModifyBackGround.h"
#include "game/VNCore/Command/BackGround/RemoveBackGround.h"
#include "game/VNCore/Command/Camera/AddCamera.h"
#include "game/VNCore/Command/Camera/BlackEdge.h"
#include "game/VNCore/Command/Camera/Eyelid.h"
#include "game/VNCore/Command/Camera/ModifyCamera.h"
#include "game/VNCore/Command/Character/AddCharacter.h"
#include "game/VNCore/Command/Character/ModifyCharacter.h"
#include "game/VNCore/Command/Character/RemoveCharacter.h"
#include "game/VNCore/Command/Image/AddImage.h"
#include "game/VNCore/Command/Image/ModifyImage.h"
#include "game/VNCore/Command/Output/AddOutput.h"
#include "game/VNCore/Command/Output/ModifyOutput.h"
#include "game/VNCore/Command/Output/RemoveOutput.h"
#include "game/VNCore/Command/Output/StartSplitScreen.h"
#include "game/VNCore/Command/Scene/AddScene.h"
#include "game/VNCore/Command/Scene/RemoveScene.h"
#include "game/VNCore/Command/Scene/SetDefaultScene.h"
#include "game/VNCore/Command/Scene/SetSceneCamera.h"
#include "game/VNCore/Command/Scene/SetSceneOutput.h"
#include "game/VNCore/Command/Wait/Wait.h"

namespace StageTest {

/// A new command of type T with `set` applied to it.
template <class T>
std::shared_ptr<Oskelt::CommandBase> Cmd(const std::function<void(T&)>& set = {})
{
    auto command = std::make_shared<T>();
    if (set)
        set(*command);
    return command;
}

/// The opening every stage script starts with: the default scene "main" from "Standard", the
/// output "main" showing it.
inline Oskelt::CommandList Opening(const char* scene = "main", const char* templateName = "Standard",
                                   const char* output = "main", int layer = 0)
{
    return {Cmd<Oskelt::SetDefaultScene>([scene](auto& c) { c.VNSceneKey = scene; }),
            Cmd<Oskelt::AddScene>([=](auto& c) {
                c.VNSceneKey = scene;
                c.SceneName = templateName;
            }),
            Cmd<Oskelt::AddOutput>([=](auto& c) {
                c.OutputKey = output;
                c.Layer = layer;
            }),
            Cmd<Oskelt::SetSceneOutput>([=](auto& c) {
                c.VNSceneKey = scene;
                c.OutputKey = output;
            })};
}

/// `list` with `more` appended.
inline Oskelt::CommandList Then(Oskelt::CommandList list, const Oskelt::CommandList& more)
{
    list.insert(list.end(), more.begin(), more.end());
    return list;
}

}  // namespace StageTest
