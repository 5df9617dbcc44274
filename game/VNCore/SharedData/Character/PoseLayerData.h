#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/Strings/NullableString.h"

namespace Oskelt {

/// One layer's settings within a layered pose.
struct PoseLayerData {
    /// The rig layer it addresses; also the folder of that layer's pictures.
    Platform::NullableString LayerName;
    bool IsVisible = false;
    /// Fade the layer's alpha to 0 and then hide it.
    bool FadeOut = false;
    /// The layer sprite's target colour (red, green, blue, alpha; 0 to 1).
    glm::vec4 TintColor{0.0f, 0.0f, 0.0f, 0.0f};
    /// The new picture "Character/" + ID + "/" + LayerName + "/" + FileName; empty keeps the picture.
    Platform::NullableString FileName;
    bool MoveX = false;
    bool MoveY = false;
    bool MoveZ = false;
    glm::vec3 Position{0.0f, 0.0f, 0.0f};
    bool RotateX = false;
    bool RotateY = false;
    bool RotateZ = false;
    /// Euler angles in degrees.
    glm::vec3 Rotation{0.0f, 0.0f, 0.0f};
    bool ScaleX = false;
    bool ScaleY = false;
    bool ScaleZ = false;
    glm::vec3 Scale{1.0f, 1.0f, 1.0f};
    /// Ease number of the layer's tweens (1: linear).
    int Easing = 1;
    /// Seconds the layer's changes take.
    float Duration = 0.0f;
};

}  // namespace Oskelt
