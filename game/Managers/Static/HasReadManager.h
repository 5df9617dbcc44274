#pragma once
// Which dialogue lines the player has read, per script, so that skipping can stop at unread text.
// Loaded from the folder "ReadDialog" (one file per script: script name + ".json", a JSON array of
// line keys) by the start-up set-up, and written back, every script, at each Save event. A key is
// opaque here (the dialogue line makes it from its index and text).
//
// A file that cannot be read is kept aside as "<name>.json.damaged" and its script starts empty.
// When the folder cannot be listed at start-up, each script's file is read when the script is
// first used instead. A script name with a folder in it ("/" or "\") is never written.
// Main thread only.

#include <string>

namespace Oskelt {

class HasReadManager {
public:
    /// The start-up set-up: loads every "*.json" of "ReadDialog" and subscribes to Save. Runs once;
    /// a later call does nothing.
    static void Initialize();
    /// Records `content` as read in `scriptName`.
    static void AddHasReadDialog(const std::string& scriptName, const std::string& content);
    /// True when `content` was read in `scriptName`.
    static bool IsHasReadDialog(const std::string& scriptName, const std::string& content);

    /// Forgets the record and its Save subscription (tests).
    static void Reset();

private:
    static void Save();
};

}  // namespace Oskelt
