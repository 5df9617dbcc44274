#pragma once
// The image worker: one thread, started when an operation is queued and none runs, that takes the
// queued operations one at a time in queue order and ends once it has found the queue empty 21
// times in a row and then, holding the start/end lock, empty once more. Because a producer queues
// first and checks for a worker under the same lock afterwards, no queued operation is left behind:
// either the ending worker sees it, or the producer sees no worker and starts one.
//
// Locks: the queue lock is held only to put or take one record (and for the ending worker's last
// look); the start/end lock only to start or end the worker. Order: start/end lock, then queue lock.
// At exit the program waits for a running worker to finish its queue.

#include <any>
#include <cstddef>
#include <memory>

#include "game/Plugins/Tarvo/Runtime/TarvoAsyncOperationType.h"
#include "game/Plugins/Tarvo/Runtime/TarvoProcessor.h"
#include "game/Plugins/Tarvo/Runtime/TarvoTask.h"

namespace Oskelt::Tarvo {

class TarvoAsyncWorker {
public:
    /// One queued operation. Parameters by type (ints are 32-bit; "—" none):
    ///   LoadPixelData   std::vector<uint8_t> pixels, int width, int height, TarvoFormat, — (also
    ///                   for a texture's pixels, copied when queued)
    ///   LoadImage       std::vector<uint8_t> file bytes, —, —, —, —
    ///   Resize          int width, int height, —, —, —
    ///   Clip            int x, int y, int width, int height, —
    ///   CopyToMemeory   —, —, —, —, std::shared_ptr<TarvoTextureData> to fill: the step reads the
    ///                   image's size and format and copies its pixels into it (flags set by the caller)
    struct TarvoAsyncOperation {
        TarvoAsyncOperationType OperationType = TarvoAsyncOperationType::LoadPixelData;
        /// The image worked on; held until the step has run.
        std::shared_ptr<TarvoProcessor> Handle;
        /// Completed by the worker: true on success, else the step's exception.
        std::shared_ptr<TarvoTask<bool>> TaskCompletionSource;
        std::any Parameter1;
        std::any Parameter2;
        std::any Parameter3;
        std::any Parameter4;
        std::any Parameter5;
    };

    /// Empty polls in a row after which the worker looks one last time and ends.
    static constexpr int c_EmptyPollsBeforeEnding = 21;

    /// Puts `operation` at the tail of the queue (under the queue lock only).
    static void Enqueue(TarvoAsyncOperation operation);
    /// Starts a worker thread when none runs (under the start/end lock only).
    static void RunWorkerThreadIfNeed();
    /// True while a worker thread runs.
    static bool IsWorkerRunning();
    /// Operations waiting in the queue (not counting one being run).
    static size_t QueuedCount();

private:
    static void WorkerLoop();
    static void ExecuteAsyncOperation(TarvoAsyncOperation& operation);
};

}  // namespace Oskelt::Tarvo
