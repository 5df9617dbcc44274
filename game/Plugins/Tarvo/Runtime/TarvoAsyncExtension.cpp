/*
 * Turns each image operation into a record of a type, an image object and numbered parameters, and
 * passes it to Submit, which attaches a new task, queues the record and sees that a worker runs.
 * The caller gets that task back without waiting. Loading from a texture first copies its pixels
 * on the calling thread and then continues as a raw pixel load.
 */
#include "game/Plugins/Tarvo/Runtime/TarvoAsyncExtension.h"

#include <stdexcept>

#include "game/Plugins/Tarvo/Runtime/TarvoAsyncWorker.h"
#include "platform/Render/Texture2D.h"

namespace Oskelt::Tarvo {

namespace {

using Operation = TarvoAsyncWorker::TarvoAsyncOperation;

// Queue the record, then make sure a worker runs: in this order, and never holding both locks.
TarvoAsyncExtension::Task Submit(Operation operation)
{
    // Thrown straight to the caller, before a task exists or anything is queued; GetTextureAsync
    // catches it and fails its own task with it.
    if (!operation.Handle)
        throw std::invalid_argument("An image operation needs an image object");
    auto task = std::make_shared<TarvoTask<bool>>();
    // The record and the caller share one task. It has to be attached before the record is moved
    // into the queue, and the local pointer stays valid for the return.
    operation.TaskCompletionSource = task;
    TarvoAsyncWorker::Enqueue(std::move(operation));
    TarvoAsyncWorker::RunWorkerThreadIfNeed();
    return task;
}

}  // namespace

TarvoAsyncExtension::Task TarvoAsyncExtension::LoadAsync(std::shared_ptr<TarvoProcessor> tarvoHandle,
                                                         std::vector<uint8_t> data)
{
    Operation operation;
    operation.OperationType = TarvoAsyncOperationType::LoadImage;
    operation.Handle = std::move(tarvoHandle);
    // The bytes are moved into the record, which owns them from here on, so the caller need not
    // keep a buffer alive.
    operation.Parameter1 = std::move(data);
    return Submit(std::move(operation));
}

TarvoAsyncExtension::Task TarvoAsyncExtension::LoadAsync(std::shared_ptr<TarvoProcessor> tarvoHandle,
                                                         std::vector<uint8_t> data, int width, int height,
                                                         TarvoFormat format)
{
    Operation operation;
    operation.OperationType = TarvoAsyncOperationType::LoadPixelData;
    operation.Handle = std::move(tarvoHandle);
    operation.Parameter1 = std::move(data);
    // The meaning of a parameter slot depends on the operation type: width and height are slots 2
    // and 3 here, 1 and 2 for a resize, and 3 and 4 for a clip. The code that reads the record
    // must use the same layout.
    operation.Parameter2 = width;
    operation.Parameter3 = height;
    operation.Parameter4 = format;
    return Submit(std::move(operation));
}

TarvoAsyncExtension::Task TarvoAsyncExtension::LoadAsync(std::shared_ptr<TarvoProcessor> tarvoHandle,
                                                         Platform::Texture2D& texture2D)
{
    std::vector<uint8_t> pixels;
    TarvoFormat format;
    try {
        // Converted before the pixels are read, so an unsupported format fails without copying
        // anything.
        format = TarvoFormatExtension::ToTarvoFormat(texture2D.Format());
        const std::span<const uint8_t> raw = texture2D.GetRawTextureData();
        pixels.assign(raw.begin(), raw.end());
    } catch (...) {
        // A problem with the texture is reported through a task that has already failed, so the
        // caller handles it like a failed load. A null image object still throws from Submit,
        // outside this guard.
        auto failed = std::make_shared<TarvoTask<bool>>();
        failed->SetException(std::current_exception());
        return failed;
    }
    // The record holds its own copy of the pixels and no reference to the texture: a texture is
    // released on the main thread only, never by the worker dropping the last reference.
    return LoadAsync(std::move(tarvoHandle), std::move(pixels), texture2D.Width(), texture2D.Height(), format);
}

TarvoAsyncExtension::Task TarvoAsyncExtension::ResizeAsync(std::shared_ptr<TarvoProcessor> tarvoHandle, int width,
                                                           int height)
{
    Operation operation;
    operation.OperationType = TarvoAsyncOperationType::Resize;
    operation.Handle = std::move(tarvoHandle);
    operation.Parameter1 = width;
    operation.Parameter2 = height;
    return Submit(std::move(operation));
}

TarvoAsyncExtension::Task TarvoAsyncExtension::ClipAsync(std::shared_ptr<TarvoProcessor> tarvoHandle, int x, int y,
                                                         int width, int height)
{
    Operation operation;
    operation.OperationType = TarvoAsyncOperationType::Clip;
    operation.Handle = std::move(tarvoHandle);
    operation.Parameter1 = x;
    operation.Parameter2 = y;
    operation.Parameter3 = width;
    operation.Parameter4 = height;
    return Submit(std::move(operation));
}

// Returns the data object together with the task of its copy. The data must not be read until that
// task has completed, because until then only the flags set here are known.
TarvoAsyncExtension::PendingCopy TarvoAsyncExtension::QueueCopyToMemory(const std::shared_ptr<TarvoProcessor>& tarvoHandle,
                                                                        bool mipmap, bool linear, bool noLongerReadable)
{
    // Nothing of the image is read here: an operation queued before may still change it.
    PendingCopy copy;
    // Shared between the returned value and the queued record, so it outlives whichever of the two
    // is dropped first.
    copy.Data = std::make_shared<TarvoTextureData>();
    copy.Data->Mipmap = mipmap;
    copy.Data->Linear = linear;
    copy.Data->NoLongerReadable = noLongerReadable;
    Operation operation;
    operation.OperationType = TarvoAsyncOperationType::CopyToMemeory;
    operation.Handle = tarvoHandle;
    operation.Parameter5 = copy.Data;  // filled by the worker, kept alive until then
    copy.Copy = Submit(std::move(operation));
    return copy;
}

}  // namespace Oskelt::Tarvo
