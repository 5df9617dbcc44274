#pragma once
// A running hash of what a drawn picture depends on (matrices, colours, property values and the
// content of the render textures it reads), so that a cache redraws only when it changed.

#include <cstdint>

#include <glm/mat4x4.hpp>

#include "platform/Core/Color.h"
#include "platform/Render/ShaderProperty.h"

namespace Oskelt {

class RenderSignature {
public:
    /// Adds a value.
    void Add(std::uint64_t value) { m_Hash ^= value + 0x9e3779b97f4a7c15ull + (m_Hash << 6) + (m_Hash >> 2); }
    /// Adds a float by its bits.
    void Add(float value);
    /// Adds an object's identity.
    void Add(const void* object) { Add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(object))); }
    /// Adds every element of a matrix.
    void Add(const glm::mat4& matrix);
    /// Adds the four channels of a colour.
    void Add(const Platform::Color& color);
    /// Adds every property of a sheet; a render texture counts with its content version.
    void Add(const Platform::PropertySheet& properties);

    /// The hash so far.
    std::uint64_t Value() const { return m_Hash; }

private:
    std::uint64_t m_Hash = 1469598103934665603ull;
};

}  // namespace Oskelt
