/*
 * Passes an open-file request along a fixed list of back ends and returns the first result that is
 * not Unavailable. A cancel counts as a result, so it ends the search just as a choice does. The
 * two string helpers at the end prepare a request's extensions for a dialog's filter:
 * SafeExtensions drops unusable entries, and ExtensionGlob spells out both letter cases.
 */
#include "platform/App/FileDialog.h"

#include "platform/App/FileDialogCommands.h"
#include "platform/App/FileDialogPortal.h"
#include "platform/Core/Log.h"

namespace Platform {
namespace {

bool IsAsciiLetter(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsAsciiDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

}  // namespace

FileDialogChain::FileDialogChain(std::vector<std::unique_ptr<IFileDialog>> backEnds)
{
    // Null entries are dropped here, so OpenFile can dereference each stored pointer without a
    // check.
    for (std::unique_ptr<IFileDialog>& backEnd : backEnds)
        if (backEnd)
            m_BackEnds.push_back(std::move(backEnd));
}

FileDialogResult FileDialogChain::OpenFile(const FileDialogRequest& request)
{
    for (const std::unique_ptr<IFileDialog>& backEnd : m_BackEnds) {
        FileDialogResult result = backEnd->OpenFile(request);
        // Cancelled returns as well; going on would show a second dialog to a player who just
        // closed the first.
        if (result.Status != FileDialogStatus::Unavailable)
            return result;
    }
    Log::Warning("No file dialog is available (no desktop portal, zenity or kdialog)");
    return {};
}

std::unique_ptr<IFileDialog> CreateSystemFileDialog()
{
    auto runner = std::make_shared<SpawnProcessRunner>();
    std::vector<std::unique_ptr<IFileDialog>> backEnds;
    backEnds.push_back(std::make_unique<PortalFileDialog>());
    backEnds.push_back(std::make_unique<ZenityFileDialog>(runner));
    backEnds.push_back(std::make_unique<KdialogFileDialog>(runner));
    return std::make_unique<FileDialogChain>(std::move(backEnds));
}

std::vector<std::string> SafeExtensions(const std::vector<std::string>& extensions)
{
    std::vector<std::string> safe;
    for (const std::string& extension : extensions) {
        bool ok = !extension.empty();
        // One other character drops the whole extension: "tar.gz" and "*" go, "mp3" stays.
        for (unsigned char c : extension)
            ok = ok && (IsAsciiLetter(c) || IsAsciiDigit(c));
        if (ok)
            safe.push_back(extension);
    }
    return safe;
}

std::string ExtensionGlob(const std::string& extension)
{
    std::string glob = "*.";
    for (unsigned char c : extension) {
        // ASCII cases differ only in bit 0x20: 't' is 0x74 and 'T' is 0x54, so "mp3" becomes
        // "*.[mM][pP]3".
        if (IsAsciiLetter(c)) {
            glob += '[';
            glob += static_cast<char>(c | 0x20);
            glob += static_cast<char>(c & ~0x20);
            glob += ']';
        } else {
            glob += static_cast<char>(c);
        }
    }
    return glob;
}

}  // namespace Platform
