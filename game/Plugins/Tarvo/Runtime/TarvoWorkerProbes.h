#pragma once
// Points of the image worker's loop where a test can watch or hold the worker, each called on the
// worker thread. The game links the empty ones in TarvoWorkerProbes.cpp; a test program that
// defines all of them itself links its own instead, so the shipping worker carries no test state.
// Keep this file's .cpp holding these functions only: anything else there would pull it into such
// a test program and make the two definitions clash at link time.

#include "game/Plugins/Tarvo/Runtime/TarvoAsyncWorker.h"

namespace Oskelt::Tarvo::TarvoWorkerProbes {

/// A worker thread has started.
void WorkerStarted();
/// The worker is about to run the step of `operation`.
void BeforeOperation(const TarvoAsyncWorker::TarvoAsyncOperation& operation);
/// The worker found the queue empty, `emptyPolls` times in a row so far.
void EmptyPoll(int emptyPolls);
/// After the last empty poll, before the worker takes the start/end lock to end.
void BeforeEndCheck();
/// The worker has marked itself ended and released the lock.
void WorkerEnded();

}  // namespace Oskelt::Tarvo::TarvoWorkerProbes
