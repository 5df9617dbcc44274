/*
 * Draws the edge images of the camera effects into a render target as coloured, optionally
 * textured quads. Record picks the active effects, orders them by sorting layer, sets an
 * orthographic view in canvas units and draws the upper and then the lower edge of each.
 * UpdateQuad keeps a unit quad in the edge itself, so position, turn and size go into the
 * placement matrix, and only a new colour changes the mesh.
 */
#include "game/VNCore/SceneSystem/CameraEffect/EffectCanvas.h"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "game/VNCore/Render/ShaderKeywords.h"
#include "game/VNCore/SceneSystem/CameraEffect/CameraEffectController.h"
#include "platform/Render/CommandBuffer.h"
#include "platform/Render/MaterialPropertyBlock.h"
#include "platform/Render/Mesh.h"
#include "platform/Render/RenderTexture.h"
#include "platform/Render/SortingLayer.h"
#include "platform/Render/SpriteRenderer.h"

namespace Oskelt {
namespace {

// A quad from the edge's pivot: the upper edge extends up from it, the lower edge down.
void UpdateQuad(EffectEdge& edge, bool upper)
{
    if (edge.Quad && edge.QuadColor == edge.Color)
        return;
    if (!edge.Quad) {
        edge.Quad = std::make_shared<Platform::Mesh>();
        edge.Quad->Name = upper ? "UpEdge" : "DownEdge";
        const float bottom = upper ? 0.0f : -1.0f;
        edge.Quad->SetVertices({{-0.5f, bottom, 0}, {0.5f, bottom, 0}, {-0.5f, bottom + 1, 0}, {0.5f, bottom + 1, 0}});
        // The art is drawn for the lower edge (its inner border at the top); the upper shows it flipped.
        if (upper)
            edge.Quad->SetUVs({{0, 1}, {1, 1}, {0, 0}, {1, 0}});
        else
            edge.Quad->SetUVs({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
        edge.Quad->SetTriangles({0, 2, 1, 2, 3, 1});
    }
    edge.Quad->SetColors({edge.Color, edge.Color, edge.Color, edge.Color});
    edge.Quad->RecalculateBounds();
    // Remembered last, as the key for the early return above: a frame with the same colour leaves
    // the mesh alone.
    edge.QuadColor = edge.Color;
}

}  // namespace

// Const only for the canvas: the effects are held by pointer, and their edges' cached quads are
// updated while recording. Without a target nothing is recorded.
void EffectCanvas::Record(Platform::CommandBuffer& commands, const std::shared_ptr<Platform::RenderTexture>& target,
                          float aspect) const
{
    if (!target)
        return;
    const float halfHeight = c_CanvasHeight / 2;
    // An aspect of 16:9 gives a half width of 540 * 16 / 9 = 960 units; an aspect of zero or less
    // falls back to a square view.
    const float halfWidth = halfHeight * (aspect > 0 ? aspect : 1.0f);
    std::vector<CameraEffectController*> effects;
    for (CameraEffectController* effect : Effects)
        if (effect != nullptr && effect->IsActiveAndEnabled())
            effects.push_back(effect);
    // Stable, so effects on the same layer keep their order in Effects, and the later one is drawn
    // over the earlier.
    std::stable_sort(effects.begin(), effects.end(), [](const CameraEffectController* a, const CameraEffectController* b) {
        return Platform::SortingLayer::GetLayerValueFromID(a->SortingLayerID) <
               Platform::SortingLayer::GetLayerValueFromID(b->SortingLayerID);
    });
    commands.SetRenderTarget(target);
    commands.SetViewProjectionMatrices(glm::mat4(1),
                                       glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, -10.0f, 10.0f));
    for (CameraEffectController* effect : effects) {
        for (bool upper : {true, false}) {
            EffectEdge& edge = upper ? effect->UpEdge : effect->DownEdge;
            if (edge.Color.A <= 0)
                continue;
            const glm::vec2 anchor(0, upper ? halfHeight : -halfHeight);
            // With SetPosY at 100 the upper edge has an anchored y of -100 and its pivot at 540 -
            // 100 = 440, so it covers the top 100 units of the view.
            const glm::vec2 pivot = anchor + edge.AnchoredPosition;
            // An unturned edge wholly beyond its own side of the view draws nothing.
            if (edge.Angle == 0 && (upper ? pivot.y >= halfHeight : pivot.y <= -halfHeight))
                continue;
            UpdateQuad(edge, upper);
            // Applied to the quad from the last to the first: sized, turned about its pivot at the
            // origin, then moved. Scaling after the turn would skew the image.
            glm::mat4 placement = glm::translate(glm::mat4(1), glm::vec3(pivot, 0));
            placement = glm::rotate(placement, glm::radians(edge.Angle), glm::vec3(0, 0, 1));
            placement = glm::scale(placement, glm::vec3(edge.Size, 1));
            Platform::MaterialPropertyBlock block;
            if (edge.Texture)
                block.SetTexture(ShaderKeywords::MainTextureShaderID, edge.Texture);
            commands.DrawMesh(edge.Quad, placement, Platform::SpriteRenderer::DefaultMaterial(), 0, 0, &block);
        }
    }
}

}  // namespace Oskelt
