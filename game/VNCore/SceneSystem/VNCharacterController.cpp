/*
 * Turns a character record into a tinted quad on the stage. Initialisation picks a pose renderer
 * by character type, pose changes go to that renderer, and UpdateQuad, run from LateUpdate, brings
 * its picture to the quad either directly or through a reduced, blurred copy. Darkness, blur and
 * tint are plain members that tweens change over time; the quad takes their current values at its
 * next update. The engine object and the record must be set before AfterSetCoreInitialize, which
 * uses both and does its work once.
 */
#include "game/VNCore/SceneSystem/VNCharacterController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/VNCore/Render/Character/LayeredCharacterController.h"
#include "game/VNCore/Render/ReducedCopy.h"
#include "game/VNCore/Render/Character/SimpleCharacterController.h"
#include "game/VNCore/Render/ShaderKeywords.h"
#include "game/VNCore/SceneSystem/StageReplay.h"
#include "game/VNCore/SharedData/Character/CharacterData.h"
#include "game/VNCore/SharedData/Character/CharacterDataObject.h"
#include "game/VNCore/Utils/StageTween.h"
#include "game/VNCore/Utils/TextureRenderer.h"
#include "game/VNCore/VNCore.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Prefabs.h"
#include "platform/Core/Transform.h"
#include "platform/Render/Graphics.h"
#include "platform/Render/RenderTexture.h"
#include "platform/Render/Texture.h"

namespace Oskelt {
namespace {

// Layers are held per object, so the whole subtree is walked; setting the root alone would leave
// the rig's parts on their old layers.
void SetLayerRecursively(Platform::GameObject& object, int layer)
{
    object.SetLayer(layer);
    for (Platform::Transform* child : object.GetTransform().Children())
        SetLayerRecursively(child->GetGameObject(), layer);
}

}  // namespace

void VNCharacterController::Awake()
{
    if (CharacterDataAsset)
        m_CharacterData = CharacterDataAsset->ToCharacterData();
    if (CurrentRenderer != nullptr)
        CurrentRenderer->InitializeComponents();
    // The object's name becomes the key, and AddCharacter registers the figure under it unless
    // SetData replaces it first.
    m_VNCharacterKey = GetGameObject().Name();
}

void VNCharacterController::SetData(std::string key, std::shared_ptr<Oskelt::CharacterData> data)
{
    m_VNCharacterKey = std::move(key);
    m_CharacterData = std::move(data);
}

void VNCharacterController::AfterSetCoreInitialize()
{
    if (m_Initialized)
        return;
    // Set before the checks below, so an attempt that ends without a renderer is not repeated: a
    // record given after this point builds nothing.
    m_Initialized = true;
    if (!m_CharacterData)
        return;
    switch (m_CharacterData->CharacterType) {
    case CharacterType::Layered: {
        const std::string path = "Character/" + m_CharacterData->ID + "/Layered";
        Platform::GameObject* rig = Platform::Prefabs::Has(path) ? Platform::Prefabs::Instantiate(path, nullptr) : nullptr;
        auto* layered = rig != nullptr ? rig->GetComponent<LayeredCharacterController>() : nullptr;
        // A missing prefab and a prefab without the component both end here; in the second case
        // the rig already exists and is destroyed so that it does not stay behind.
        if (layered == nullptr) {
            if (rig != nullptr)
                Platform::Object::Destroy(rig);
            VNCore::LogError("找不到分层角色: " + m_CharacterData->ID);
            return;
        }
        // Drawn only through its own command list: no stage camera may see the rig itself.
        SetLayerRecursively(*rig, LayeredCharacterController::c_RigLayer);
        layered->CharacterData = m_CharacterData;
        layered->SetCore(m_Core);
        // Aliasing an empty shared_ptr gives a pointer that tests as set but owns nothing. The
        // rig's component belongs to its game object, and an owning pointer would delete it a
        // second time.
        m_CharacterController = std::shared_ptr<ICharacterController>(std::shared_ptr<ICharacterController>{}, layered);
        break;
    }
    case CharacterType::Simple:
        m_CharacterController = std::make_shared<SimpleCharacterController>(m_CharacterData, this);
        break;
    default:
        return;
    }
    // Going through SetPose means that a simple figure in a replay merely notes its start pose,
    // and a later request replaces it.
    if (!StartPose.empty())
        SetPose(StartPose, 0, -999);
    // Lifts the quad by half the picture's height at 100 pixels per unit, which puts the figure's
    // origin at the bottom edge: a height of 2000 gives 10 units.
    if (RendererTransform != nullptr)
        RendererTransform->SetLocalPosition({0, static_cast<float>(m_CharacterData->Size.y) * 0.005f, 0});
}

void VNCharacterController::SetPose(const std::string& poseName, float duration, int completeToken)
{
    if (poseName.empty() || !m_CharacterController)
        return;
    // A simple figure shows one picture, so in a silent replay (where every change is at once) the
    // last pose asked for is all that shows. A layered pose may keep layers of the poses before it.
    if (IsReplaying(m_Core) && m_CharacterData->CharacterType == CharacterType::Simple &&
        m_CharacterData->SimpleCharacterPose) {
        m_CharacterData->SimpleCharacterPose->At(poseName);  // an unknown pose fails here, as in play
        m_PendingPose = poseName;
        return;
    }
    m_PendingPose.clear();  // a newer pose than the one noted
    m_CharacterController->SetPose(poseName, duration, completeToken);
}

void VNCharacterController::ShowPendingPose()
{
    // The exchange moves the name into a temporary before the call. SetPose takes it by reference
    // and clears m_PendingPose, so passing the member itself would empty the name before it
    // reached the renderer.
    if (!m_PendingPose.empty())
        SetPose(std::exchange(m_PendingPose, {}), 0, -999);
}

std::vector<std::string> VNCharacterController::PendingPicturePaths() const
{
    if (m_PendingPose.empty() || !m_CharacterData || !m_CharacterData->SimpleCharacterPose)
        return {};
    // Looks the pose up with Find, so an unknown name or an empty entry gives no paths instead of
    // an error.
    const auto* pose = m_CharacterData->SimpleCharacterPose->Find(m_PendingPose);
    if (pose == nullptr || !*pose)
        return {};
    return {"Character/" + m_CharacterData->ID + "/" + (*pose)->FileName};
}

std::shared_ptr<Platform::Texture> VNCharacterController::GetTexture()
{
    return m_CharacterController ? m_CharacterController->GetTexture() : nullptr;
}

void VNCharacterController::SetScreenProjTexture(std::shared_ptr<Platform::RenderTexture> texture)
{
    if (CurrentRenderer == nullptr || !CurrentRenderer->PropertyBlock)
        return;
    auto& block = *CurrentRenderer->PropertyBlock;
    // The scene calls this from its LateUpdate, so an unchanged texture leaves here without
    // another material update.
    if (block.GetTexture(ShaderKeywords::ScreenProjTextureShaderID) == texture)
        return;
    block.SetTexture(ShaderKeywords::ScreenProjTextureShaderID, std::move(texture));
    CurrentRenderer->UpdateMaterialProperties();
}

void VNCharacterController::SetDarkness(std::optional<float> darkness, float duration, int easeType, int completeToken)
{
    if (darkness)
        StageTween::Change(m_Darkness, *darkness, duration, easeType, completeToken, *this);
}

void VNCharacterController::SetBlur(std::optional<float> blur, float duration, int easeType, int completeToken)
{
    if (blur)
        StageTween::Change(m_BlurSize, *blur, duration, easeType, completeToken, *this);
}

void VNCharacterController::SetColor(std::optional<float> r, std::optional<float> g, std::optional<float> b,
                                     std::optional<float> a, float duration, int easeType, int completeToken)
{
    if (!r && !g && !b && !a)
        return;
    // An absent channel targets its value at the moment of the call, even in the middle of a fade:
    // with alpha at 0.4, a call that gives just red aims for alpha 0.4.
    const Platform::Color target{r.value_or(m_Color.R), g.value_or(m_Color.G), b.value_or(m_Color.B),
                                 a.value_or(m_Color.A)};
    StageTween::Change(m_Color, target, duration, easeType, completeToken, *this);
}

// Returns the margin for both sides together, always even so that half of it is a whole number of
// pixels. The radii combine as the root of their summed squares: for a blur of 1 that is sqrt(30),
// about 5.48, times 3.2307692 is about 17.7, rounded up to 18 and doubled to 36. The small
// subtraction keeps rounding noise from lifting a whole result to the next pixel; a blur of 0
// gives 0.
int VNCharacterController::BlurMargin(float blur)
{
    // The radii of the blur's four iterations: b, 2b, 3b and 4b.
    const double b = blur;
    const double spread = std::sqrt(b * b + 4 * b * b + 9 * b * b + 16 * b * b);
    return 2 * static_cast<int>(std::ceil(3.2307692 * spread - 1e-9));
}

void VNCharacterController::LateUpdate()
{
    UpdateQuad();
}

void VNCharacterController::UpdateQuad()
{
    if (!m_CharacterController || CurrentRenderer == nullptr)
        return;
    const glm::ivec2 size = m_CharacterController->GetSize();
    const int margin = BlurMargin(m_BlurSize);
    const int width = size.x + margin, height = size.y + margin;
    const std::uint64_t version = m_CharacterController->TextureVersion();
    // Without blur and margin the source itself may be shown. If its size does not fit, control
    // falls through to the copy below.
    if (!ReducedCopy::NeedsBlur(m_BlurSize) && margin == 0 && ShowsPictureAsCopy(version))
        return FinishQuad(width, height);
    // Fit runs every time, while the drawing below waits for a new size, pose version or blur.
    // Tint and darkness are not among the conditions because FinishQuad applies them to the quad,
    // not to the copy.
    const bool sizeChanged = ReducedCopy::Fit(m_BlurTexture, width, height);
    if (sizeChanged || version != m_CopiedVersion || m_BlurSize != m_CopiedBlur) {
        // The pose texture sits centred with a margin of half the blur margin on every side;
        // coordinates outside it read its border.
        const std::shared_ptr<Platform::Texture> pose = m_CharacterController->GetDrawSource();
        // Maps the enlarged quad back onto the pose. With a width of 1000 and a margin of 36 the
        // scale is 1.036 and the offset -0.018, so coordinates run from -0.018 to 1.018: 18 pixels
        // beyond the pose on either side.
        const glm::vec2 scale(static_cast<float>(width) / size.x, static_cast<float>(height) / size.y);
        ReducedCopy::Draw(pose.get(), m_BlurTexture, m_BlurSize, scale, (glm::vec2(1) - scale) * 0.5f);
        m_CopiedVersion = version;
        m_CopiedBlur = m_BlurSize;
        ++m_CopyRedraws;
    }
    // Assigned even when nothing was redrawn, since the quad may have shown the pose source
    // directly before.
    CurrentRenderer->Texture = m_BlurTexture;
    FinishQuad(width, height);
}

bool VNCharacterController::ShowsPictureAsCopy(std::uint64_t version)
{
    // A pose source at the copy's size (a simple figure's pictures and pose texture are kept so)
    // is, unblurred and without margin, exactly what the copy would hold: the quad shows it and
    // no second texture of it is kept. It is asked again only when the pose changed.
    if (version != m_ShownVersion || !m_ShownSource) {
        // Reached also while no source is held, which covers the first call, when a version of 0
        // would equal the initial m_ShownVersion.
        m_ShownSource = m_CharacterController->GetDrawSource();
        m_ShownVersion = version;
    }
    const glm::ivec2 size = m_CharacterController->GetSize();
    if (!m_ShownSource || !ReducedCopy::IsCopySized(*m_ShownSource, size.x, size.y))
        return false;
    m_BlurTexture.reset();
    m_CopiedBlur = -1;  // a later blur copies anew
    CurrentRenderer->Texture = m_ShownSource;
    return true;
}

void VNCharacterController::FinishQuad(int width, int height)
{
    CurrentRenderer->Size = glm::vec2(width, height);
    const float d = std::clamp(m_Darkness, 0.0f, 1.0f);
    // Blends from the tint to opaque black by d. With red 0.8, alpha 0.5 and d 0.25, red becomes
    // 0.6 and alpha 0.625; at d 1 the result is (0, 0, 0, 1) whatever the tint. m_Color itself
    // stays unchanged, so lowering the darkness brings the tint back.
    CurrentRenderer->Color = {m_Color.R + (0 - m_Color.R) * d, m_Color.G + (0 - m_Color.G) * d,
                              m_Color.B + (0 - m_Color.B) * d, m_Color.A + (1 - m_Color.A) * d};
    CurrentRenderer->UpdateMesh();
    CurrentRenderer->UpdateMaterialProperties();
}

void VNCharacterController::OnDestroy()
{
    // Dispose comes before the reset because the pointer to a layered controller owns nothing:
    // dropping it would release none of that controller's resources.
    if (m_CharacterController)
        m_CharacterController->Dispose();
    m_CharacterController.reset();
    m_BlurTexture.reset();
    m_ShownSource.reset();
}

}  // namespace Oskelt
