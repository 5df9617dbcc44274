#include "game/Plugins/Tarvo/Runtime/TarvoAsyncWorker.h"

#include "game/Plugins/Tarvo/Runtime/TarvoWorkerProbes.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Oskelt::Tarvo {

namespace {

struct WorkerState {
    std::mutex QueueLock;
    std::deque<TarvoAsyncWorker::TarvoAsyncOperation> Queue;

    std::mutex WorkerThreadLock;
    bool WorkerThreadRunning = false;  // there is one thread at most, so a flag names it
    std::condition_variable WorkerThreadEnded;

    // The worker is an ordinary thread: the program's end waits for it to finish its queue.
    ~WorkerState()
    {
        std::unique_lock lock(WorkerThreadLock);
        WorkerThreadEnded.wait(lock, [this] { return !WorkerThreadRunning; });
    }
};

WorkerState& State()
{
    static WorkerState state;
    return state;
}

template <class T>
T& Parameter(std::any& parameter, const char* what)
{
    if (T* value = std::any_cast<T>(&parameter))
        return *value;
    throw std::invalid_argument(std::string("The image operation's ") + what + " is missing or of the wrong type");
}

}  // namespace

void TarvoAsyncWorker::Enqueue(TarvoAsyncOperation operation)
{
    WorkerState& state = State();
    std::lock_guard lock(state.QueueLock);
    state.Queue.push_back(std::move(operation));
}

void TarvoAsyncWorker::RunWorkerThreadIfNeed()
{
    WorkerState& state = State();
    std::lock_guard lock(state.WorkerThreadLock);
    if (state.WorkerThreadRunning)
        return;
    // Detached: the thread clears the running flag itself as the last thing it does under the lock.
    std::thread(&TarvoAsyncWorker::WorkerLoop).detach();
    state.WorkerThreadRunning = true;
}

bool TarvoAsyncWorker::IsWorkerRunning()
{
    WorkerState& state = State();
    std::lock_guard lock(state.WorkerThreadLock);
    return state.WorkerThreadRunning;
}

size_t TarvoAsyncWorker::QueuedCount()
{
    WorkerState& state = State();
    std::lock_guard lock(state.QueueLock);
    return state.Queue.size();
}

void TarvoAsyncWorker::WorkerLoop()
{
    WorkerState& state = State();
    TarvoWorkerProbes::WorkerStarted();
    while (true) {
        // Polls back to back, with no wait: after its last operation the worker stays only briefly.
        int idle = 0;
        while (idle < c_EmptyPollsBeforeEnding) {
            std::optional<TarvoAsyncOperation> operation;
            {
                std::lock_guard lock(state.QueueLock);
                if (!state.Queue.empty()) {
                    operation.emplace(std::move(state.Queue.front()));
                    state.Queue.pop_front();
                }
            }
            if (operation) {
                idle = 0;
                TarvoWorkerProbes::BeforeOperation(*operation);
                ExecuteAsyncOperation(*operation);
            } else {
                ++idle;
                TarvoWorkerProbes::EmptyPoll(idle);
            }
        }
        TarvoWorkerProbes::BeforeEndCheck();
        {
            // A producer that queued after the last poll either sees this worker still running
            // (and its operation is found here) or waits for this lock and starts a new worker.
            std::lock_guard end(state.WorkerThreadLock);
            bool more;
            {
                std::lock_guard lock(state.QueueLock);
                more = !state.Queue.empty();
            }
            if (!more) {
                state.WorkerThreadRunning = false;
                state.WorkerThreadEnded.notify_all();
                break;
            }
        }
    }
    TarvoWorkerProbes::WorkerEnded();
}

void TarvoAsyncWorker::ExecuteAsyncOperation(TarvoAsyncOperation& operation)
{
    try {
        if (!operation.Handle)
            throw std::invalid_argument("The image operation has no image");
        TarvoProcessor& processor = *operation.Handle;
        switch (operation.OperationType) {
        case TarvoAsyncOperationType::LoadPixelData:
            processor.Load(Parameter<std::vector<uint8_t>>(operation.Parameter1, "pixel data"),
                           Parameter<int>(operation.Parameter2, "width"), Parameter<int>(operation.Parameter3, "height"),
                           Parameter<TarvoFormat>(operation.Parameter4, "format"));
            break;
        case TarvoAsyncOperationType::LoadImage:
            processor.Handle().Load(std::span<const uint8_t>(Parameter<std::vector<uint8_t>>(operation.Parameter1, "file data")));
            break;
        case TarvoAsyncOperationType::Resize:
            processor.Handle().Resize(Parameter<int>(operation.Parameter1, "width"), Parameter<int>(operation.Parameter2, "height"));
            break;
        case TarvoAsyncOperationType::Clip:
            processor.Handle().Clip(Parameter<int>(operation.Parameter1, "x"), Parameter<int>(operation.Parameter2, "y"),
                                    Parameter<int>(operation.Parameter3, "width"), Parameter<int>(operation.Parameter4, "height"));
            break;
        case TarvoAsyncOperationType::CopyToMemeory: {
            // Size, format and pixels are read together here, after every operation queued
            // before: the texture cannot describe an image other than the one it holds.
            const auto& data = Parameter<std::shared_ptr<TarvoTextureData>>(operation.Parameter5, "texture data");
            if (!data)
                throw std::invalid_argument("The image operation's texture data is missing");
            processor.CopyToTextureData(*data);
            break;
        }
        default:
            throw std::out_of_range("Unknown image operation type " + std::to_string(static_cast<int>(operation.OperationType)));
        }
    } catch (...) {
        if (operation.TaskCompletionSource)
            operation.TaskCompletionSource->SetException(std::current_exception());
        return;
    }
    if (operation.TaskCompletionSource)
        operation.TaskCompletionSource->SetResult(true);
}

}  // namespace Oskelt::Tarvo
