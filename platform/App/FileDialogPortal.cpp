/*
 * Shows an open-file dialog through the desktop portal and blocks until its answer arrives as a
 * D-Bus signal. PortalFileDialog::OpenFile opens a private connection, subscribes to the answer
 * under a predicted object path, sends the call, and then reads queued messages until the answer
 * comes, the portal loses its bus name or the connection drops. Failures before the portal's reply
 * give Unavailable, so another back end may be tried; after it the result is Chosen or Cancelled.
 * The answer's URIs become local paths through FileUriToPath.
 */
#include "platform/App/FileDialogPortal.h"

#include <atomic>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <dbus/dbus.h>
#include <unistd.h>

#include "platform/Strings/Numbers.h"

namespace Platform {
namespace {

constexpr const char* c_PortalService = "org.freedesktop.portal.Desktop";
constexpr const char* c_PortalObject = "/org/freedesktop/portal/desktop";
constexpr const char* c_FileChooser = "org.freedesktop.portal.FileChooser";
constexpr const char* c_Request = "org.freedesktop.portal.Request";

// The path in the rule limits delivery to the one request object, so answers to other requests do
// not match it.
std::string ResponseRule(const std::string& handle)
{
    return "type='signal',interface='" + std::string(c_Request) + "',member='Response',path='" + handle + "'";
}

// The bus daemon itself sends NameOwnerChanged; arg0 narrows it to changes of the portal's name.
std::string PortalOwnerRule()
{
    return "type='signal',sender='org.freedesktop.DBus',interface='org.freedesktop.DBus',member='NameOwnerChanged',"
           "arg0='" + std::string(c_PortalService) + "'";
}

// One private connection to the session bus, closed when it goes.
class Connection {
public:
    Connection()
    {
        DBusError error;
        dbus_error_init(&error);
        // A private connection has its own message queue, so the loop in OpenFile cannot take
        // messages meant for other users of the bus in this process. On failure the pointer stays
        // null, which callers test through Get().
        m_Connection = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
        dbus_error_free(&error);
        // Without this, libdbus would end the whole process when the session bus disconnects.
        if (m_Connection)
            dbus_connection_set_exit_on_disconnect(m_Connection, FALSE);
    }
    ~Connection()
    {
        if (m_Connection) {
            // A private connection must be closed by its owner before the last reference is
            // released; unref alone is not enough.
            dbus_connection_close(m_Connection);
            dbus_connection_unref(m_Connection);
        }
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    DBusConnection* Get() const { return m_Connection; }

    void AddMatch(const std::string& rule) const
    {
        DBusError error;
        dbus_error_init(&error);
        // Passing an error object makes libdbus wait for the bus daemon's reply, so the rule is in
        // force when this returns. A refused rule is not reported.
        dbus_bus_add_match(m_Connection, rule.c_str(), &error);
        dbus_error_free(&error);
    }
    void RemoveMatch(const std::string& rule) const
    {
        DBusError error;
        dbus_error_init(&error);
        dbus_bus_remove_match(m_Connection, rule.c_str(), &error);
        dbus_error_free(&error);
    }

private:
    DBusConnection* m_Connection = nullptr;
};

// Appends one {key, variant} entry to an options dictionary. The signature must describe exactly
// what appendValue writes, and containers are closed innermost first, as libdbus requires.
void AppendVariant(DBusMessageIter* dict, const char* key, const char* signature,
                   const std::function<void(DBusMessageIter*)>& appendValue)
{
    DBusMessageIter entry;
    DBusMessageIter variant;
    dbus_message_iter_open_container(dict, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
    // For strings libdbus takes the address of the char pointer, not the pointer itself; the same
    // holds for the other string appends here.
    dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key);
    dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, signature, &variant);
    appendValue(&variant);
    dbus_message_iter_close_container(&entry, &variant);
    dbus_message_iter_close_container(dict, &entry);
}

// One filter: (name, [(0, glob), ...]).
void AppendFilter(DBusMessageIter* into, const std::string& name, const std::vector<std::string>& globs)
{
    DBusMessageIter filter;
    DBusMessageIter patterns;
    dbus_message_iter_open_container(into, DBUS_TYPE_STRUCT, nullptr, &filter);
    const char* filterName = name.c_str();
    dbus_message_iter_append_basic(&filter, DBUS_TYPE_STRING, &filterName);
    // An array must be given its element signature, here a struct of number and string, while a
    // struct takes null because its fields define it.
    dbus_message_iter_open_container(&filter, DBUS_TYPE_ARRAY, "(us)", &patterns);
    for (const std::string& glob : globs) {
        DBusMessageIter pattern;
        dbus_message_iter_open_container(&patterns, DBUS_TYPE_STRUCT, nullptr, &pattern);
        const dbus_uint32_t kind = 0;  // a glob
        const char* text = glob.c_str();
        dbus_message_iter_append_basic(&pattern, DBUS_TYPE_UINT32, &kind);
        dbus_message_iter_append_basic(&pattern, DBUS_TYPE_STRING, &text);
        dbus_message_iter_close_container(&patterns, &pattern);
    }
    dbus_message_iter_close_container(&filter, &patterns);
    dbus_message_iter_close_container(into, &filter);
}

// Builds the method call with its three arguments: parent window, title and options. The caller
// owns the returned message and must unref it; null means it could not be allocated.
DBusMessage* OpenFileCall(const FileDialogRequest& request, const std::string& token)
{
    DBusMessage* call = dbus_message_new_method_call(c_PortalService, c_PortalObject, c_FileChooser, "OpenFile");
    if (!call)
        return nullptr;
    DBusMessageIter args;
    dbus_message_iter_init_append(call, &args);
    // An empty parent means that the dialog is not tied to any window.
    const char* parentWindow = "";
    const char* title = request.Title.c_str();
    dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &parentWindow);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &title);

    DBusMessageIter options;
    dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &options);
    // The portal puts this token at the end of its request object's path, which is what lets
    // OpenFile work out that path before calling.
    AppendVariant(&options, "handle_token", "s", [&](DBusMessageIter* value) {
        const char* text = token.c_str();
        dbus_message_iter_append_basic(value, DBUS_TYPE_STRING, &text);
    });
    AppendVariant(&options, "modal", "b", [](DBusMessageIter* value) {
        const dbus_bool_t yes = TRUE;
        dbus_message_iter_append_basic(value, DBUS_TYPE_BOOLEAN, &yes);
    });
    AppendVariant(&options, "multiple", "b", [&](DBusMessageIter* value) {
        const dbus_bool_t multiple = request.Multiselect ? TRUE : FALSE;
        dbus_message_iter_append_basic(value, DBUS_TYPE_BOOLEAN, &multiple);
    });
    std::vector<std::string> globs;
    for (const std::string& extension : SafeExtensions(request.Extensions))
        globs.push_back(ExtensionGlob(extension));
    // Without a usable extension both filter options are left out, as an empty filter would match
    // no file.
    if (!globs.empty()) {
        AppendVariant(&options, "filters", "a(sa(us))", [&](DBusMessageIter* value) {
            DBusMessageIter filters;
            dbus_message_iter_open_container(value, DBUS_TYPE_ARRAY, "(sa(us))", &filters);
            AppendFilter(&filters, request.FilterName, globs);
            dbus_message_iter_close_container(value, &filters);
        });
        // The preselected filter has to equal an entry of "filters", so both are built by the same
        // function from the same values.
        AppendVariant(&options, "current_filter", "(sa(us))",
                      [&](DBusMessageIter* value) { AppendFilter(value, request.FilterName, globs); });
    }
    if (!request.Directory.empty()) {
        // A byte string ending in NUL, as the portal wants folders.
        AppendVariant(&options, "current_folder", "ay", [&](DBusMessageIter* value) {
            DBusMessageIter bytes;
            dbus_message_iter_open_container(value, DBUS_TYPE_ARRAY, "y", &bytes);
            const char* data = request.Directory.c_str();
            // The extra byte is the string's terminating NUL: "/tmp" is sent as 5 bytes.
            const int length = static_cast<int>(request.Directory.size()) + 1;
            dbus_message_iter_append_fixed_array(&bytes, DBUS_TYPE_BYTE, &data, length);
            dbus_message_iter_close_container(value, &bytes);
        });
    }
    dbus_message_iter_close_container(&args, &options);
    return call;
}

// The Response signal's (u response, a{sv} results): 0 is a choice with "uris", anything else
// the dialog closed without one.
FileDialogResult ParseResponse(DBusMessage* message)
{
    FileDialogResult result;
    // Cancelled is the starting value, so a malformed answer or one without usable paths ends as a
    // cancel rather than as Unavailable.
    result.Status = FileDialogStatus::Cancelled;
    DBusMessageIter args;
    if (!dbus_message_iter_init(message, &args) || dbus_message_iter_get_arg_type(&args) != DBUS_TYPE_UINT32)
        return result;
    dbus_uint32_t response = 2;
    dbus_message_iter_get_basic(&args, &response);
    // The steps depend on each other: only response 0 carries a choice, and the iterator must move
    // on to the second argument before its type is checked.
    if (response != 0 || !dbus_message_iter_next(&args) || dbus_message_iter_get_arg_type(&args) != DBUS_TYPE_ARRAY)
        return result;
    DBusMessageIter entries;
    dbus_message_iter_recurse(&args, &entries);
    for (; dbus_message_iter_get_arg_type(&entries) == DBUS_TYPE_DICT_ENTRY; dbus_message_iter_next(&entries)) {
        DBusMessageIter entry;
        dbus_message_iter_recurse(&entries, &entry);
        const char* key = nullptr;
        dbus_message_iter_get_basic(&entry, &key);
        // Other result keys are skipped; for "uris" the iterator moves from the key to its variant
        // value.
        if (!key || std::strcmp(key, "uris") != 0 || !dbus_message_iter_next(&entry))
            continue;
        DBusMessageIter variant;
        dbus_message_iter_recurse(&entry, &variant);
        if (dbus_message_iter_get_arg_type(&variant) != DBUS_TYPE_ARRAY)
            continue;
        DBusMessageIter uris;
        dbus_message_iter_recurse(&variant, &uris);
        for (; dbus_message_iter_get_arg_type(&uris) == DBUS_TYPE_STRING; dbus_message_iter_next(&uris)) {
            const char* uri = nullptr;
            dbus_message_iter_get_basic(&uris, &uri);
            // URIs that name no local path are left out. The text belongs to the message, but the
            // path is a copy and stays valid after the message is released.
            if (std::optional<std::string> path = uri ? FileUriToPath(uri) : std::nullopt)
                result.Paths.push_back(*path);
        }
    }
    if (!result.Paths.empty())
        result.Status = FileDialogStatus::Chosen;
    return result;
}

// Tells whether the portal's name has lost its owner. A new owner taking over the name does not
// count, because newOwner is then not empty.
bool PortalLeft(DBusMessage* message)
{
    if (!dbus_message_is_signal(message, DBUS_INTERFACE_DBUS, "NameOwnerChanged"))
        return false;
    const char* name = nullptr;
    const char* oldOwner = nullptr;
    const char* newOwner = nullptr;
    DBusError error;
    dbus_error_init(&error);
    const bool read = dbus_message_get_args(message, &error, DBUS_TYPE_STRING, &name, DBUS_TYPE_STRING, &oldOwner,
                                            DBUS_TYPE_STRING, &newOwner, DBUS_TYPE_INVALID);
    dbus_error_free(&error);
    // `read` is tested first, since the three pointers are only set when the arguments were read.
    return read && std::strcmp(name, c_PortalService) == 0 && newOwner[0] == '\0';
}

}  // namespace

// For ":1.42" and "app7_1" the result ends in "/1_42/app7_1". It must match the portal's own
// naming exactly, or the subscription made before the call would listen on the wrong path.
std::string PortalRequestPath(std::string_view uniqueName, std::string_view token)
{
    std::string sender;
    for (char c : uniqueName) {
        if (c == ':')
            continue;
        sender += c == '.' ? '_' : c;
    }
    return "/org/freedesktop/portal/desktop/request/" + sender + "/" + std::string(token);
}

std::optional<std::string> FileUriToPath(std::string_view uri)
{
    constexpr std::string_view scheme = "file://";
    if (!uri.starts_with(scheme))
        return std::nullopt;
    std::string_view rest = uri.substr(scheme.size());
    // Only the host name is removed, so the path keeps its leading slash: "localhost/a" becomes
    // "/a". Any other host fails the next test.
    if (rest.starts_with("localhost/"))
        rest.remove_prefix(std::string_view("localhost").size());
    if (!rest.starts_with('/'))
        return std::nullopt;
    std::string path;
    for (size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] != '%') {
            path += rest[i];
            continue;
        }
        // Both hex digits must exist: "/a%2" has size 4 with '%' at 2, so 2 + 2 >= 4 rejects it,
        // while "/a%20" has size 5 and passes.
        if (i + 2 >= rest.size())
            return std::nullopt;
        const int high = HexDigitValue(rest[i + 1]);
        const int low = HexDigitValue(rest[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // Decoding goes byte by byte: "%20" gives 2 * 16 + 0 = 32, a space, and "%C3%A9" gives the
        // two UTF-8 bytes of one letter.
        const char byte = static_cast<char>(high * 16 + low);
        // A NUL would cut the path short wherever it is used as a C string, so the whole URI is
        // refused.
        if (byte == '\0')
            return std::nullopt;
        path += byte;
        // Skips the two digits; the loop's own increment steps past the '%'.
        i += 2;
    }
    return path;
}

FileDialogResult PortalFileDialog::OpenFile(const FileDialogRequest& request)
{
    Connection connection;
    if (!connection.Get())
        return {};
    // The bus assigns this name on connecting; the portal derives the request path from it.
    const char* uniqueName = dbus_bus_get_unique_name(connection.Get());
    if (!uniqueName)
        return {};
    static std::atomic<int> counter{0};
    // Process id and counter make a new token for each call: process 100 gives "oskelt100_1", then
    // "oskelt100_2". Letters, digits and underscores are all valid in an object path.
    const std::string token = "oskelt" + std::to_string(getpid()) + "_" + std::to_string(++counter);
    // Listen before asking, so that a quick answer is not missed.
    std::string handle = PortalRequestPath(uniqueName, token);
    connection.AddMatch(ResponseRule(handle));
    connection.AddMatch(PortalOwnerRule());

    DBusMessage* call = OpenFileCall(request, token);
    if (!call)
        return {};
    DBusError error;
    dbus_error_init(&error);
    // The timeout covers only the portal's reply, which names the request object; the time the
    // player takes is spent in the loop below.
    DBusMessage* reply = dbus_connection_send_with_reply_and_block(connection.Get(), call, DBUS_TIMEOUT_USE_DEFAULT, &error);
    dbus_message_unref(call);
    dbus_error_free(&error);
    if (!reply)  // no portal, or one without a file chooser
        return {};
    const char* replyHandle = nullptr;
    dbus_error_init(&error);
    if (dbus_message_get_args(reply, &error, DBUS_TYPE_OBJECT_PATH, &replyHandle, DBUS_TYPE_INVALID) && replyHandle &&
        handle != replyHandle) {
        // An older portal names its request object itself.
        connection.RemoveMatch(ResponseRule(handle));
        // Copies the text while the reply still exists; replyHandle points into that message and
        // is invalid once it is released.
        handle = replyHandle;
        connection.AddMatch(ResponseRule(handle));
    }
    dbus_error_free(&error);
    dbus_message_unref(reply);

    FileDialogResult result;
    result.Status = FileDialogStatus::Cancelled;  // the dialog may already show: never fall through to another
    // Messages that came in during the call are queued already: look at those before waiting.
    do {
        // Each popped message belongs to this loop and is released below, after its contents were
        // parsed. Signals that are neither the answer nor the portal's departure are dropped.
        while (DBusMessage* message = dbus_connection_pop_message(connection.Get())) {
            const bool response = dbus_message_is_signal(message, c_Request, "Response") &&
                                  dbus_message_has_path(message, handle.c_str());
            // When the portal goes away no answer can follow, so the wait ends with result still
            // Cancelled.
            const bool portalLeft = !response && PortalLeft(message);
            if (response)
                result = ParseResponse(message);
            dbus_message_unref(message);
            if (response || portalLeft)
                return result;
        }
    } while (dbus_connection_read_write(connection.Get(), -1));
    // Reached when the bus connection is lost, as the wait itself has no time limit; result is
    // still Cancelled.
    return result;
}

}  // namespace Platform
