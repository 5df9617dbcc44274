/*
 * Gives the guarded event calls one shared way to log failures.
 */
#include "platform/UI/ExecuteEvents.h"

#include <string>

#include "platform/Core/Log.h"

namespace Platform::ExecuteEvents {

void ReportFailure(const char* what)
{
    Log::Error(std::string("UI event handler failed: ") + what);
}

}  // namespace Platform::ExecuteEvents
