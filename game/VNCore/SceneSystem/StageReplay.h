#pragma once
// While a load replays the script silently, stage objects only note the pictures and poses they
// are asked to show; once the replay has ended the scene manager has them show the last ones,
// when those have loaded (StageRestore). So a load decodes no picture that a later command of the
// replay replaces.

namespace Oskelt {

class VNCore;

/// True while `core` (null: none) replays a load silently.
bool IsReplaying(const VNCore* core);

}  // namespace Oskelt
