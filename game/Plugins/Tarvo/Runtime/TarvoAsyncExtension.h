#pragma once
// The image operations of TarvoProcessor as tasks run on the image worker, in the order they are
// queued over all processors. Each call queues one record, makes sure the worker runs and returns
// the task at once; a failed step fails only its own task, with the library's message. Call from
// the main thread; leave a processor alone while an operation of it is queued or running.
//
// The thumbnail loader's sequence, inside a Platform::Routine:
//
//     auto image = std::make_shared<TarvoProcessor>();
//     auto load = TarvoAsyncExtension::LoadAsync(image, bytes);
//     co_await Platform::WaitFor(load);
//     load->Result();  // rethrows a decoding error
//     auto texture = TarvoAsyncExtension::GetTextureAsync(image, false, true, true, makeTexture);
//     co_await Platform::WaitFor(texture);
//     callback(texture->Result());

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/Plugins/Tarvo/Runtime/TarvoFormat.h"
#include "game/Plugins/Tarvo/Runtime/TarvoProcessor.h"
#include "game/Plugins/Tarvo/Runtime/TarvoTask.h"
#include "game/Plugins/Tarvo/Runtime/TarvoTextureData.h"

namespace Oskelt::Tarvo {

class TarvoAsyncExtension {
public:
    using Task = std::shared_ptr<TarvoTask<bool>>;

    /// Decodes an encoded image file (PNG) into the processor; the task fails with the library's message.
    static Task LoadAsync(std::shared_ptr<TarvoProcessor> tarvoHandle, std::vector<uint8_t> data);
    /// Loads tightly packed raw pixels (rows bottom first) of that size and format.
    static Task LoadAsync(std::shared_ptr<TarvoProcessor> tarvoHandle, std::vector<uint8_t> data, int width,
                          int height, TarvoFormat format);
    /// Resamples the image to `width` × `height`.
    static Task ResizeAsync(std::shared_ptr<TarvoProcessor> tarvoHandle, int width, int height);
    /// Keeps the rectangle at (x, y) from the bottom-left pixel.
    static Task ClipAsync(std::shared_ptr<TarvoProcessor> tarvoHandle, int x, int y, int width, int height);

    /// A new texture of the image: reads size and format now (a format other than RGB or RGBA
    /// fails the task before anything is queued), copies the pixels on the worker straight into
    /// the new texture's raw data, and then, on the main thread inside the task's IsDone(), hands
    /// that data to `makeTexture` (the render layer's upload: TarvoTextureData& → texture) and
    /// completes with what it returns.
    template <class MakeTexture>
    static auto GetTextureAsync(std::shared_ptr<TarvoProcessor> tarvoHandle, bool mipmap, bool linear,
                                bool noLongerReadable, MakeTexture makeTexture);

    /// The copy GetTextureAsync waits for: the texture data being filled and the copy's task.
    struct PendingCopy {
        std::shared_ptr<TarvoTextureData> Data;
        Task Copy;
    };
    /// Steps before the wait of GetTextureAsync: makes the texture data and queues the copy into it.
    /// Throws (queueing nothing) when the image cannot become a texture.
    static PendingCopy QueueCopyToMemory(const std::shared_ptr<TarvoProcessor>& tarvoHandle, bool mipmap, bool linear,
                                         bool noLongerReadable);

private:
    template <class Texture>
    class TextureTask;
};

// Finishes on the thread that polls it (the main thread): the upload runs there, once.
template <class Texture>
class TarvoAsyncExtension::TextureTask final : public TarvoTask<Texture> {
public:
    TextureTask(PendingCopy copy, std::function<Texture(TarvoTextureData&)> makeTexture)
        : m_Copy(std::move(copy)), m_MakeTexture(std::move(makeTexture))
    {
    }

    bool IsDone() override
    {
        if (TarvoTask<Texture>::IsDone())
            return true;
        if (!m_Copy.Copy->IsDone())
            return false;
        try {
            m_Copy.Copy->Result();
            Texture texture = m_MakeTexture(*m_Copy.Data);
            this->SetResult(std::move(texture));
        } catch (...) {
            this->SetException(std::current_exception());
        }
        m_Copy = {};
        m_MakeTexture = nullptr;
        return true;
    }

private:
    PendingCopy m_Copy;
    std::function<Texture(TarvoTextureData&)> m_MakeTexture;
};

template <class MakeTexture>
auto TarvoAsyncExtension::GetTextureAsync(std::shared_ptr<TarvoProcessor> tarvoHandle, bool mipmap, bool linear,
                                          bool noLongerReadable, MakeTexture makeTexture)
{
    using Texture = std::invoke_result_t<MakeTexture&, TarvoTextureData&>;
    std::shared_ptr<TarvoTask<Texture>> task;
    PendingCopy copy;
    try {
        copy = QueueCopyToMemory(tarvoHandle, mipmap, linear, noLongerReadable);
    } catch (...) {
        task = std::make_shared<TarvoTask<Texture>>();
        task->SetException(std::current_exception());
        return task;
    }
    task = std::make_shared<TextureTask<Texture>>(std::move(copy), std::move(makeTexture));
    return task;
}

}  // namespace Oskelt::Tarvo
