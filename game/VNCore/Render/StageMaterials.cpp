/*
 * Hands out the stage's materials, each built from its shader at the first request and then held
 * in a function-local static. The background, character and picture accessors return the shared
 * object itself, so a value set on it reaches everything drawn with it, while the output accessor
 * uses its static only as a template to copy.
 */
#include "game/VNCore/Render/StageMaterials.h"

#include <stdexcept>
#include <string>

#include "platform/Render/Material.h"
#include "platform/Render/Shader.h"

namespace Oskelt {
namespace {

std::shared_ptr<Platform::Material> Make(const char* shaderName, const char* materialName)
{
    auto shader = Platform::Shader::Find(shaderName);
    // Throwing leaves the calling accessor's static uninitialised, so its next call runs this
    // again.
    if (!shader)
        throw std::runtime_error(std::string("The stage shader \"") + shaderName + "\" is missing");
    auto material = std::make_shared<Platform::Material>(std::move(shader));
    material->Name = materialName;
    return material;
}

}  // namespace

const std::shared_ptr<Platform::Material>& StageMaterials::BackGround()
{
    static const auto material = Make("Oskelt/BackGround", "BackGround");
    return material;
}

const std::shared_ptr<Platform::Material>& StageMaterials::Character()
{
    static const auto material = Make("Oskelt/Character", "Character");
    return material;
}

const std::shared_ptr<Platform::Material>& StageMaterials::Picture()
{
    static const auto material = Make("Oskelt/Picture", "Picture");
    return material;
}

std::shared_ptr<Platform::Material> StageMaterials::NewOutput()
{
    static const auto material = Make("Oskelt/Output", "Output");
    return std::make_shared<Platform::Material>(*material);
}

}  // namespace Oskelt
