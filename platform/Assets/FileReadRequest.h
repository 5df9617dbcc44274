#pragma once
// A whole file being read in the background; the main thread tests IsDone() once per frame.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

namespace Detail {

struct FileReadState {
    // Written by the worker before it sets Done; read by the main thread only after.
    std::vector<uint8_t> Bytes;
    std::string Error;
    std::atomic<bool> Done{false};
};

}  // namespace Detail

class FileReadRequest {
public:
    /// An empty request: done, failed with "No file was requested".
    FileReadRequest();
    /// Wraps the state the asset store made.
    explicit FileReadRequest(std::shared_ptr<Detail::FileReadState> state) : m_State(std::move(state)) {}

    /// True once the read has ended, with the bytes or an error.
    bool IsDone() const { return m_State->Done.load(std::memory_order_acquire); }
    /// True when done and every byte was read.
    bool Succeeded() const { return IsDone() && m_State->Error.empty(); }
    /// The file's bytes (empty after an error); only once done.
    const std::vector<uint8_t>& Bytes() const;
    /// Why the read failed ("File not found: ..." and the like); empty on success; only once done.
    const std::string& Error() const;

private:
    std::shared_ptr<Detail::FileReadState> m_State;
};

}  // namespace Platform
