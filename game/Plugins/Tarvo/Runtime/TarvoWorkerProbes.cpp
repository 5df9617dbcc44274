/*
 * Empty probe bodies, so the worker's loop passes each probe point without any effect.
 */
#include "game/Plugins/Tarvo/Runtime/TarvoWorkerProbes.h"

namespace Oskelt::Tarvo::TarvoWorkerProbes {

void WorkerStarted() {}
void BeforeOperation(const TarvoAsyncWorker::TarvoAsyncOperation&) {}
void EmptyPoll(int) {}
void BeforeEndCheck() {}
void WorkerEnded() {}

}  // namespace Oskelt::Tarvo::TarvoWorkerProbes
