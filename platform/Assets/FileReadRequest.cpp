/*
 * Guards the results of a background read: both getters throw until Done is set, because the
 * worker may still be writing the bytes or the error.
 */
#include "platform/Assets/FileReadRequest.h"

#include <stdexcept>

namespace Platform {

FileReadRequest::FileReadRequest() : m_State(std::make_shared<Detail::FileReadState>())
{
    // A non-empty error makes Succeeded() false although the request is done.
    m_State->Error = "No file was requested";
    m_State->Done = true;
}

const std::vector<uint8_t>& FileReadRequest::Bytes() const
{
    if (!IsDone())
        throw std::logic_error("The file read is not done yet");
    return m_State->Bytes;
}

const std::string& FileReadRequest::Error() const
{
    if (!IsDone())
        throw std::logic_error("The file read is not done yet");
    return m_State->Error;
}

}  // namespace Platform
