#pragma once

namespace Oskelt {

/// Something that holds work back while a load replays the script silently (StateModel.IsLoading)
/// and catches up once, when the replay is over.
class IAfterLoad {
public:
    virtual ~IAfterLoad() = default;
    /// The replay of a load has ended (or stopped on an error): bring the held-back work up to date.
    virtual void AfterLoad() = 0;
};

}  // namespace Oskelt
