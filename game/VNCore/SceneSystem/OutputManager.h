#pragma once
// The screen outputs by global key, stacked by layer (higher in front). Adding or removing an
// output marks the stack, and the next engine update re-orders it once, however many changed.
// Removing an output also takes it away from the scene it showed: the scene's cameras lose their
// target and render nothing until another output is assigned.

#include <string>
#include <vector>

#include "game/VNCore/Architecture/__Abstractions__/IClearStateable.h"
#include "game/VNCore/Architecture/__Abstractions__/IOutputManager.h"
#include "game/VNCore/Architecture/__Abstractions__/IUpdate.h"
#include "game/VNCore/Architecture/__Abstractions__/ManagerBase.h"
#include "platform/Core/Object.h"
#include "platform/Json/Dictionary.h"

namespace Oskelt {

class OutputController;

class OutputManager : public ManagerBase, public IOutputManager, public IUpdate, public IClearStateable {
public:
    /// Set when an output was added or removed; the next update re-sorts.
    bool IsDitry = false;

    /// Adds the output under the key, at the end of the stack. A key already held deactivates the
    /// output again and throws Platform::DuplicateKeyError, changing nothing else.
    void AddOutput(const std::string& outputKey, OutputController& controller);
    /// The output under the key; throws Platform::KeyNotFoundError when there is none.
    OutputController& GetOutput(const std::string& outputKey) const;
    /// The output under the key, or null.
    OutputController* FindOutput(const std::string& outputKey) const;
    /// Removes the output (Platform::KeyNotFoundError for an unknown key), detaches it from its
    /// scene and destroys its textures and its object.
    void RemoveOutput(const std::string& outputKey);
    /// The outputs in stacking order.
    std::vector<OutputController*> Outputs() const;
    /// Hides every output, and each one added meanwhile, until called with false, which shows
    /// them all again (a loaded stage waits so for its pictures).
    void SetOutputsHidden(bool hidden);
    /// True while the outputs are hidden.
    bool OutputsHidden() const { return m_OutputsHidden; }

    /// Re-sorts when marked.
    void OnUpdate() override;
    /// Sorts by layer (ascending); the output at position i gets sibling index i + 1.
    void SortOutput();
    /// Destroys every output; nothing is hidden any more.
    void ClearState() override;

private:
    static void Destroy(OutputController& output);

    Platform::Dictionary<std::string, Platform::Ref<OutputController>> m_OutputDict;
    std::vector<Platform::Ref<OutputController>> m_OutputList;
    bool m_OutputsHidden = false;
};

}  // namespace Oskelt
