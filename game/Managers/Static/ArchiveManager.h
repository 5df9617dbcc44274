#pragma once
// The table of the game's 100 save slots ("Archive/ArchiveInfo.json", one entry per slot, null for
// an empty slot) and the saved games behind it. Every change of the table is written at once.
// Main thread only.
//
// A missing, empty or unreadable table is replaced at start-up; one that was there is first kept
// as "ArchiveInfo.json.damaged". Then every slot is checked against its folder, the saved game
// being what counts: an entry that cannot be read, names another slot or shows another game's last
// line, and an empty entry whose folder holds a readable "Archive.json", are made again from the
// folder; the other entries are kept as they are. A save empties its entry in the table before it
// writes the slot's files and fills it after, and a delete removes the game file first after the
// entry, so a save or a delete cut off at any moment leaves entry and game of the same save once
// the next start has checked them.

#include <memory>
#include <vector>

#include "game/VNCore/SharedData/Archive.h"
#include "game/VNCore/SharedData/ArchiveInfo.h"

namespace Platform {
class Texture2D;
}

namespace Oskelt {

class ArchiveManager {
public:
    using ArchiveInfoTable = std::vector<std::shared_ptr<ArchiveInfo>>;

    /// The table: exactly 100 entries, entry i for slot i, null for an empty slot. The save/load
    /// page edits entries in place and then calls SaveInfo().
    static ArchiveInfoTable& ArchiveInfos();
    /// Writes the table to "ArchiveInfo.json".
    static void SaveInfo();
    /// Saves `archive` with its thumbnail (a readable texture; none: no thumbnail) into slot
    /// `index`: the entry is emptied in the table, the slot's files are written, then a fresh entry
    /// ("存档" + index, the local time, the last line shown, 8 empty tags) fills it and the table is
    /// written again. When the files cannot be written the old entry comes back and the error is
    /// rethrown. Throws std::out_of_range for an index outside 0 to 99.
    static void SaveArchive(const Archive& archive, const Platform::Texture2D* screenshot, int index);
    /// Empties slot `index`: the entry, then the slot folder.
    static void DeleteArchive(int index);
    /// Reads the saved game of slot `index`; throws "存档不存在" when there is none and
    /// "存档损坏或不兼容" when it cannot be read.
    static Archive LoadArchive(int index);

    /// Forgets the table; the next use reads the file again (tests).
    static void Reset();
};

}  // namespace Oskelt
