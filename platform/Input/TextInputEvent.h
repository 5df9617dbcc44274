#pragma once
// One piece of typed text: committed text, or the input method's composition in progress.

#include <string>

namespace Platform {

struct TextInputEvent {
    enum class Kind {
        Commit,       // Text is final and goes into the edited text
        Composition,  // Text replaces the shown composition (empty: the composition ended)
    };

    Kind Type = Kind::Commit;
    /// UTF-8 text.
    std::string Text;
    /// Composition only: cursor position in Text, in code points.
    int CursorStart = 0;
    /// Composition only: length of the selected part from CursorStart, in code points.
    int SelectionLength = 0;
};

}  // namespace Platform
