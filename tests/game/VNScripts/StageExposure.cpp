/*
 * Measures by geometry what each rendering camera of the stage shows. MeasureStage picks the
 * scenes with an active output and their enabled cameras, and hands each camera to
 * MeasureExposure. That turns the camera's visible renderers into a list of quads, through
 * CoverOf, and sends a grid of rays against them. Each ray is credited to one quad or to the clear
 * colour, and the shares come from those counts. Nothing on the stage is changed.
 */
#include "tests/game/VNScripts/StageExposure.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include <glm/glm.hpp>

#include "game/VNCore/SceneSystem/OutputController.h"
#include "game/VNCore/SceneSystem/StageServices.h"
#include "game/VNCore/SceneSystem/VNBackGroundController.h"
#include "game/VNCore/SceneSystem/VNCameraController.h"
#include "game/VNCore/SceneSystem/VNImageController.h"
#include "game/VNCore/SceneSystem/VNSceneController.h"
#include "game/VNCore/SceneSystem/VNSceneManager.h"
#include "game/VNCore/Utils/TextureRenderer.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Render/Camera.h"
#include "platform/Render/Mesh.h"
#include "platform/Render/Renderer.h"
#include "platform/Render/Sprite.h"
#include "platform/Render/SpriteRenderer.h"

namespace Oskelt::EpisodeTests {
namespace {

// Rays across the view: fine enough to see an edge of a quarter of a percent.
constexpr int c_Columns = 96, c_Rows = 54;
// A quad fainter than this lets the clear colour through.
constexpr float c_CoverAlpha = 0.01f;

// A background or picture the camera draws: its quad in its own space and its world placement.
struct Cover {
    // Kept as world to local so that a ray can be tested against a plain upright box, however the
    // quad is turned or scaled in the world.
    glm::mat4 WorldToLocal;
    Platform::Bounds Bounds;
    bool BackGround = false;
};

std::string Format(const char* format, auto... values)
{
    // Longer text is cut to 255 characters and still terminated. The values have to fit the
    // format; floats arrive as doubles, which is what %g reads.
    char text[256];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

std::string Placement(const Platform::Transform& transform)
{
    const glm::vec3 p = transform.LocalPosition(), s = transform.LocalScale();
    return Format("(%g, %g, %g) x%g", p.x, p.y, p.z, s.x);
}

// What a renderer of a background or a picture shows: its name, its alpha and where it stands.
struct Shown {
    std::string Name;
    float Alpha = 1;
    // Points into the live stage, so a Shown must not outlive the controller it was made from.
    const Platform::Transform* Placed = nullptr;
    bool BackGround = false;
};

std::optional<Shown> CoverOf(const Platform::Renderer& renderer)
{
    const Platform::GameObject& object = renderer.GetGameObject();
    // The controller is sought upwards from the renderer, so a renderer on a child object counts
    // too. One with no sprite or texture at the moment gives nothing, and so appears neither among
    // the covers nor in the description.
    if (const auto* backGround = object.GetComponentInParent<VNBackGroundController>()) {
        if (!backGround->CurrentSprite() || backGround->CurrentRenderer == nullptr ||
            !backGround->CurrentRenderer->Texture)
            return std::nullopt;
        return Shown{"bg " + backGround->VNBackGroundKey() + " " + backGround->CurrentSprite()->Name,
                     backGround->CurrentRenderer->Color.A, &backGround->TransformCache(), true};
    }
    if (const auto* image = object.GetComponentInParent<VNImageController>()) {
        if (image->CurrentRenderer == nullptr || !image->CurrentRenderer->GetSprite())
            return std::nullopt;
        return Shown{"image " + image->VNImageKey() + " " + image->CurrentRenderer->GetSprite()->Name,
                     image->CurrentRenderer->GetColor().A, &image->TransformCache()};
    }
    return std::nullopt;
}

// Whether the ray from `nearPoint` to `farPoint` (world space) meets the quad.
bool Hits(const Cover& cover, glm::vec3 nearPoint, glm::vec3 farPoint)
{
    const glm::vec3 a = glm::vec3(cover.WorldToLocal * glm::vec4(nearPoint, 1));
    const glm::vec3 b = glm::vec3(cover.WorldToLocal * glm::vec4(farPoint, 1));
    const float plane = cover.Bounds.Center.z;
    // A ray parallel to the quad never crosses its plane, and the division below would be by zero.
    if (a.z == b.z)
        return false;
    // The share of the way from near to far at which the plane is met: from z -2 to z 6 with the
    // plane at 0, t is 2 / 8 = 0.25. Outside 0 to 1 the quad lies before the near end or beyond
    // the far one.
    const float t = (plane - a.z) / (b.z - a.z);
    if (t < 0 || t > 1)
        return false;
    const glm::vec3 at = a + (b - a) * t;
    const glm::vec3 low = cover.Bounds.Min(), high = cover.Bounds.Max();
    return at.x >= low.x && at.x <= high.x && at.y >= low.y && at.y <= high.y;
}

}  // namespace

CameraExposure MeasureExposure(const VNCameraController& controller)
{
    CameraExposure result;
    result.Camera = controller.VNCameraKey;
    // The camera must be set: it is dereferenced unchecked here, and MeasureStage skips
    // controllers without one.
    const Platform::Camera& camera = *controller.CurrentCamera;
    result.Description = Format("fov %g cam ", camera.FieldOfView()) + Placement(controller.TransformCache());

    std::vector<Cover> covers;
    for (const Platform::Renderer* renderer : camera.VisibleRenderers()) {
        const auto cover = CoverOf(*renderer);
        // Whatever is neither background nor picture, figures included, drops out here, as does a
        // renderer without a mesh to take bounds from.
        if (!cover || renderer->GetMesh() == nullptr)
            continue;
        // Written before the alpha test, so a faded quad is still listed for the reader with its
        // alpha, though it covers nothing. The covers keep the camera's order, which the ray loop
        // depends on.
        result.Description += " | " + cover->Name + " " + Placement(*cover->Placed) + Format(" a%g", cover->Alpha);
        if (cover->Alpha < c_CoverAlpha)
            continue;
        covers.push_back(
            {renderer->GetTransform().WorldToLocalMatrix(), renderer->GetMesh()->GetBounds(), cover->BackGround});
    }
    result.AnythingShown = !covers.empty();

    // The inverse of projection times view leads from clip space back to the world; the division
    // by w in the lambda undoes the perspective.
    const glm::mat4 toWorld = glm::inverse(camera.ProjectionMatrix() * camera.WorldToCameraMatrix());
    const auto unproject = [&](float x, float y, float z) {
        const glm::vec4 p = toWorld * glm::vec4(x, y, z, 1);
        return glm::vec3(p) / p.w;
    };
    int exposed = 0;
    // Per cover, the rays that see it.
    std::vector<int> seen(covers.size(), 0);
    for (int row = 0; row < c_Rows; ++row)
        for (int column = 0; column < c_Columns; ++column) {
            // Rays go through the cell centres, so none runs along the view's border: column 0
            // gives x = 0.5 / 96 * 2 - 1, about -0.99, and column 95 about 0.99.
            const float x = (column + 0.5f) / c_Columns * 2 - 1, y = (row + 0.5f) / c_Rows * 2 - 1;
            const glm::vec3 nearPoint = unproject(x, y, -1), farPoint = unproject(x, y, 1);
            // Quads are painted in the camera's order with no depth test: the last one a ray meets is seen.
            std::optional<size_t> front;
            for (size_t i = 0; i < covers.size(); ++i)
                if (Hits(covers[i], nearPoint, farPoint))
                    front = i;
            // Each ray is counted exactly once, so the seen counts and the exposed ones add up to
            // the 5184 rays of the grid.
            if (front)
                ++seen[*front];
            else
                ++exposed;
        }
    constexpr float c_Rays = c_Columns * c_Rows;
    result.Exposure = static_cast<float>(exposed) / c_Rays;
    // The background seen most is the one the shot is of; the others show beside it.
    int main = 0, backGrounds = 0;
    for (size_t i = 0; i < covers.size(); ++i)
        if (covers[i].BackGround) {
            // With backgrounds seen by 4000 and 500 rays, the largest is 4000 and the sum 4500,
            // which leaves 500 / 5184, about 0.1, for the others. Pictures are left out of both
            // numbers, and without a background both stay 0.
            main = std::max(main, seen[i]);
            backGrounds += seen[i];
        }
    result.OtherBackGrounds = static_cast<float>(backGrounds - main) / c_Rays;
    return result;
}

std::vector<CameraExposure> MeasureStage(VNCore& core)
{
    std::vector<CameraExposure> measured;
    for (VNSceneController* scene : StageServices::Scenes(core).Scenes()) {
        const OutputController* output = scene->CurrentOutput.Get();
        // A scene whose output is missing or inactive reaches no view, so its cameras are not
        // measured.
        if (output == nullptr || !output->GetGameObject().ActiveInHierarchy())
            continue;
        for (VNCameraController* camera : scene->Cameras()) {
            if (camera->CurrentCamera == nullptr || !camera->CurrentCamera->IsActiveAndEnabled())
                continue;
            CameraExposure exposure = MeasureExposure(*camera);
            // The measurement knows only the camera, so the scene's key is filled in here; a scene
            // without a key gets an empty one.
            exposure.Scene = scene->VNSceneKey.ValueOrEmpty();
            measured.push_back(std::move(exposure));
        }
    }
    return measured;
}

}  // namespace Oskelt::EpisodeTests
