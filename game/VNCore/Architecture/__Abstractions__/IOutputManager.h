#pragma once
// The stage's output manager as the engine reaches it: screen outputs by global key, stacked by
// layer. The stage registers its implementation (a ManagerBase, IUpdate, IClearStateable) in
// VNCore through VNCoreServices::CreateOutputManager; it runs right after the script player.

namespace Oskelt {

class IOutputManager {
public:
    virtual ~IOutputManager() = default;
};

}  // namespace Oskelt
