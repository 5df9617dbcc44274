#pragma once
// The image operations of TarvoProcessor as tasks run on the image worker, in the order they are
// queued over all processors. Each call queues one record, makes sure the worker runs and returns
// the task at once; a failed step fails only its own task, with the library's message. Call from
// the main thread; leave a processor alone while an operation of it is queued or running.
//
// The thumbnail loader hands the file's bytes to DecodeTextureRoutine and awaits it inside its own
// Platform::Routine:
//
//     co_await TarvoAsyncExtension::DecodeTextureRoutine(std::move(bytes), false, true, true, makeTexture,
//                                                        callback, path.string());

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/Plugins/Tarvo/Runtime/TarvoFormat.h"
#include "game/Plugins/Tarvo/Runtime/TarvoProcessor.h"
#include "game/Plugins/Tarvo/Runtime/TarvoTask.h"
#include "game/Plugins/Tarvo/Runtime/TarvoTextureData.h"
#include "platform/Core/Log.h"
#include "platform/Core/Routine.h"
#include "platform/Core/Runtime.h"
#include "platform/Core/World.h"

namespace Platform {
class Texture2D;
}

namespace Oskelt::Tarvo {

class TarvoAsyncExtension {
public:
    using Task = std::shared_ptr<TarvoTask<bool>>;

    /// Decodes an encoded image file (PNG) into the processor; the task fails with the library's message.
    static Task LoadAsync(std::shared_ptr<TarvoProcessor> tarvoHandle, std::vector<uint8_t> data);
    /// Loads tightly packed raw pixels (rows bottom first) of that size and format.
    static Task LoadAsync(std::shared_ptr<TarvoProcessor> tarvoHandle, std::vector<uint8_t> data, int width,
                          int height, TarvoFormat format);
    /// Loads a readable texture's pixels, size and format: the pixels are copied now, so the texture
    /// may change or go once this returns. A format other than 24-bit RGB or 32-bit RGBA fails the
    /// task with std::out_of_range and queues nothing.
    static Task LoadAsync(std::shared_ptr<TarvoProcessor> tarvoHandle, Platform::Texture2D& texture2D);
    /// Resamples the image to `width` × `height`.
    static Task ResizeAsync(std::shared_ptr<TarvoProcessor> tarvoHandle, int width, int height);
    /// Keeps the rectangle at (x, y) from the bottom-left pixel.
    static Task ClipAsync(std::shared_ptr<TarvoProcessor> tarvoHandle, int x, int y, int width, int height);

    /// A new texture of the image. One worker step, queued behind every earlier operation, reads
    /// the image's size and format and copies its pixels into new texture data (the main thread
    /// reads nothing of the image); then a routine of the current world, on the main thread, hands
    /// that data to `makeTexture` (the render layer's upload: TarvoTextureData& → texture) and the
    /// task completes with what it returns, in a frame after the copy. A format other than RGB or
    /// RGBA fails the task with std::out_of_range and makes nothing; so does calling it with no
    /// game loop to upload on (std::logic_error, nothing queued).
    template <class MakeTexture>
    static auto GetTextureAsync(std::shared_ptr<TarvoProcessor> tarvoHandle, bool mipmap, bool linear,
                                bool noLongerReadable, MakeTexture makeTexture);

    /// The copy GetTextureAsync waits for: the texture data the worker fills and the copy's task.
    struct PendingCopy {
        std::shared_ptr<TarvoTextureData> Data;
        Task Copy;
    };
    /// The queueing step of GetTextureAsync: texture data with the flags set, and its copy queued.
    static PendingCopy QueueCopyToMemory(const std::shared_ptr<TarvoProcessor>& tarvoHandle, bool mipmap, bool linear,
                                         bool noLongerReadable);

    /// A routine (await it from another) that decodes the encoded image file `imageFile` on the
    /// worker, makes a texture of it with GetTextureAsync and hands that to `callback`, on the main
    /// thread. When any step fails (a damaged or truncated file, no library) it logs a warning
    /// naming `source` and the reason and calls nothing: a bad picture costs its texture only.
    template <class MakeTexture, class Callback>
    static Platform::Routine DecodeTextureRoutine(std::vector<uint8_t> imageFile, bool mipmap, bool linear,
                                                  bool noLongerReadable, MakeTexture makeTexture, Callback callback,
                                                  std::string source);

private:
    template <class Texture, class MakeTexture>
    static Platform::Routine UploadWhenCopied(PendingCopy copy, MakeTexture makeTexture,
                                              std::shared_ptr<TarvoTask<Texture>> task);
};

// The last step of GetTextureAsync, on the main thread: the upload runs here, once.
template <class Texture, class MakeTexture>
Platform::Routine TarvoAsyncExtension::UploadWhenCopied(PendingCopy copy, MakeTexture makeTexture,
                                                        std::shared_ptr<TarvoTask<Texture>> task)
{
    co_await Platform::WaitFor(copy.Copy);
    try {
        copy.Copy->Result();  // the copy's failure is the texture's
        task->SetResult(makeTexture(*copy.Data));
    } catch (...) {
        task->SetException(std::current_exception());
    }
}

template <class MakeTexture>
auto TarvoAsyncExtension::GetTextureAsync(std::shared_ptr<TarvoProcessor> tarvoHandle, bool mipmap, bool linear,
                                          bool noLongerReadable, MakeTexture makeTexture)
{
    using Texture = std::invoke_result_t<MakeTexture&, TarvoTextureData&>;
    auto task = std::make_shared<TarvoTask<Texture>>();
    PendingCopy copy;
    try {
        if (!Platform::Runtime::Exists())
            throw std::logic_error("A texture of an image is made in the game loop, and none is running");
        copy = QueueCopyToMemory(tarvoHandle, mipmap, linear, noLongerReadable);
    } catch (...) {
        task->SetException(std::current_exception());
        return task;
    }
    Platform::Runtime::Current().GetWorld().Routines().Start(
        nullptr, UploadWhenCopied<Texture>(std::move(copy), std::move(makeTexture), task));
    return task;
}

template <class MakeTexture, class Callback>
Platform::Routine TarvoAsyncExtension::DecodeTextureRoutine(std::vector<uint8_t> imageFile, bool mipmap, bool linear,
                                                            bool noLongerReadable, MakeTexture makeTexture,
                                                            Callback callback, std::string source)
{
    using Texture = std::invoke_result_t<MakeTexture&, TarvoTextureData&>;
    std::optional<Texture> texture;
    std::string failure;
    try {
        auto image = std::make_shared<TarvoProcessor>();
        auto load = LoadAsync(image, std::move(imageFile));
        co_await Platform::WaitFor(load);
        load->Result();  // a decoding error ends the load here
        auto made = GetTextureAsync(image, mipmap, linear, noLongerReadable, std::move(makeTexture));
        co_await Platform::WaitFor(made);
        texture.emplace(made->Result());
    } catch (const std::exception& error) {
        failure = error.what();
    } catch (...) {
        failure = "unknown error";
    }
    if (!texture) {
        Platform::Log::Warning("Could not make a texture of " + source + ": " + failure);
        co_return;
    }
    // Outside the guard: the callback's own errors are its caller's, not a damaged picture.
    callback(std::move(*texture));
}

}  // namespace Oskelt::Tarvo
