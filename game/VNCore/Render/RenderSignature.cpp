/*
 * Folds values of several types into one running 64-bit hash. Each overload here breaks its
 * argument down until it reaches the integer overload, which mixes in the hash so far, so callers
 * must add the same things in the same order for two signatures to be comparable.
 */
#include "game/VNCore/Render/RenderSignature.h"

#include <bit>

#include "platform/Render/RenderTexture.h"

namespace Oskelt {

void RenderSignature::Add(float value)
{
    // Bits, not numeric equality, decide: 0.0f and -0.0f compare equal but add different values.
    Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value)));
}

void RenderSignature::Add(const glm::mat4& matrix)
{
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row)
            Add(matrix[column][row]);
}

void RenderSignature::Add(const Platform::Color& color)
{
    Add(color.R), Add(color.G), Add(color.B), Add(color.A);
}

void RenderSignature::Add(const Platform::PropertySheet& properties)
{
    for (const auto& entry : properties.Entries()) {
        Add(static_cast<std::uint64_t>(entry.Id));
        if (const float* number = std::get_if<float>(&entry.Value)) {
            Add(*number);
        } else if (const auto* vector = std::get_if<glm::vec4>(&entry.Value)) {
            Add((*vector)[0]), Add((*vector)[1]), Add((*vector)[2]), Add((*vector)[3]);
        } else if (const auto* matrix = std::get_if<glm::mat4>(&entry.Value)) {
            Add(*matrix);
        } else if (const auto* texture = std::get_if<std::shared_ptr<Platform::Texture>>(&entry.Value)) {
            // A render texture keeps its address while its pixels change, hence the version as
            // well. A null texture adds only 0, since the cast then yields null.
            Add(texture->get());
            if (const auto* target = dynamic_cast<const Platform::RenderTexture*>(texture->get()))
                Add(target->ContentVersion());
        }
    }
}

}  // namespace Oskelt
