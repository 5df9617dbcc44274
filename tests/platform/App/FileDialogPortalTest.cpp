// The portal back end against a stand-in portal on a private session bus: what OpenFile sends,
// how the Response signal is read, and a bus without any portal.

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <dbus/dbus.h>

#include "platform/App/FileDialogCommands.h"
#include "platform/App/FileDialogPortal.h"

using namespace Platform;

namespace {

// A dbus-daemon of our own, its address in DBUS_SESSION_BUS_ADDRESS while the test runs.
class PrivateBus {
public:
    // With --fork the command returns once the daemon is running in the background, so Run does
    // not block for the life of the bus. Both print options name descriptor 1, so the captured
    // output has the address on its first line and the process id on its second.
    PrivateBus()
    {
        const ProcessOutput started =
            SpawnProcessRunner().Run({"dbus-daemon", "--session", "--fork", "--print-address=1", "--print-pid=1"});
        const std::vector<std::string> lines = ParseDialogOutput(started.Output);
        // Leaving early keeps Address empty, which is how the test knows to skip, and keeps m_Pid
        // at 0.
        if (!started.Started || started.ExitCode != 0 || lines.size() < 2)
            return;
        Address = lines[0];
        m_Pid = std::atoi(lines[1].c_str());
        if (const char* previous = std::getenv("DBUS_SESSION_BUS_ADDRESS"))
            m_Previous = previous;
        setenv("DBUS_SESSION_BUS_ADDRESS", Address.c_str(), 1);
    }
    ~PrivateBus()
    {
        // The forked daemon outlives the command that started it, so it has to be stopped by its
        // id. The check matters because kill with an id of 0 would signal the test's own process
        // group.
        if (m_Pid > 0)
            kill(m_Pid, SIGTERM);
        if (m_Previous)
            setenv("DBUS_SESSION_BUS_ADDRESS", m_Previous->c_str(), 1);
        else
            unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    std::string Address;

private:
    int m_Pid = 0;
    std::optional<std::string> m_Previous;
};

// What the stand-in portal saw of the call.
struct SeenCall {
    std::string Title;
    std::string Token;
    std::string FilterName;
    std::vector<std::string> Patterns;
    // Starts as true so that a false seen by the test proves that the option was really sent, and
    // sent as false.
    bool Multiple = true;
};

// Owns org.freedesktop.portal.Desktop, answers OpenFile with its request object and then sends
// that object's Response with `response` and `uris`.
class StandInPortal {
public:
    // The name is requested before the constructor returns, so a dialog opened afterwards finds an
    // owner for it. If connecting fails, m_Connection stays null and Serve ends at once.
    StandInPortal(const std::string& address, dbus_uint32_t response, std::vector<std::string> uris)
        : m_Response(response), m_Uris(std::move(uris))
    {
        DBusError error;
        dbus_error_init(&error);
        // A private connection is not shared with the dialog code, which talks to the same bus
        // from this process. Opened by address, it must be registered with the bus before it can
        // own a name.
        m_Connection = dbus_connection_open_private(address.c_str(), &error);
        if (m_Connection && dbus_bus_register(m_Connection, &error))
            dbus_bus_request_name(m_Connection, "org.freedesktop.portal.Desktop", DBUS_NAME_FLAG_DO_NOT_QUEUE, &error);
        dbus_error_free(&error);
        m_Thread = std::thread([this] { Serve(); });
    }
    ~StandInPortal()
    {
        // The thread uses the connection until it ends, so it is stopped and joined before the
        // connection is closed. A private connection must be closed by its owner before the last
        // reference is dropped.
        m_Stop = true;
        m_Thread.join();
        if (m_Connection) {
            dbus_connection_close(m_Connection);
            dbus_connection_unref(m_Connection);
        }
    }
    SeenCall Seen;
    std::atomic<bool> Called{false};

private:
    void Serve()
    {
        // The 20 ms timeout bounds how long the destructor waits for m_Stop to be noticed. This
        // call moves bytes without dispatching them, so the inner loop must drain the queue
        // itself, and it owns each message that it pops.
        while (!m_Stop && m_Connection && dbus_connection_read_write(m_Connection, 20)) {
            while (DBusMessage* message = dbus_connection_pop_message(m_Connection)) {
                if (dbus_message_is_method_call(message, "org.freedesktop.portal.FileChooser", "OpenFile"))
                    Answer(message);
                dbus_message_unref(message);
            }
        }
    }

    // Reads the arguments in the order parent window, title, options, then replies with the
    // request's object path and sends the Response signal from that same path. It runs on the
    // serving thread.
    void Answer(DBusMessage* call)
    {
        DBusMessageIter args;
        dbus_message_iter_init(call, &args);
        const char* text = nullptr;
        dbus_message_iter_next(&args);  // the parent window
        dbus_message_iter_get_basic(&args, &text);
        Seen.Title = text;
        dbus_message_iter_next(&args);
        DBusMessageIter options;
        dbus_message_iter_recurse(&args, &options);
        // The options are an array of dictionary entries, each a string key followed by a variant.
        // One recurse enters the entry and a second one enters the variant to reach the typed
        // value.
        for (; dbus_message_iter_get_arg_type(&options) == DBUS_TYPE_DICT_ENTRY; dbus_message_iter_next(&options)) {
            DBusMessageIter entry, value;
            dbus_message_iter_recurse(&options, &entry);
            const char* key = nullptr;
            dbus_message_iter_get_basic(&entry, &key);
            dbus_message_iter_next(&entry);
            dbus_message_iter_recurse(&entry, &value);
            if (std::strcmp(key, "handle_token") == 0) {
                dbus_message_iter_get_basic(&value, &text);
                Seen.Token = text;
            } else if (std::strcmp(key, "multiple") == 0) {
                dbus_bool_t multiple = TRUE;
                dbus_message_iter_get_basic(&value, &multiple);
                Seen.Multiple = multiple;
            } else if (std::strcmp(key, "filters") == 0) {
                // The value is an array of filters, each a name with an array of (kind, pattern)
                // structs. The first filter is the one recorded, as the outer array is entered but
                // not walked.
                DBusMessageIter filters, filter, patterns, pattern;
                dbus_message_iter_recurse(&value, &filters);
                dbus_message_iter_recurse(&filters, &filter);
                dbus_message_iter_get_basic(&filter, &text);
                Seen.FilterName = text;
                dbus_message_iter_next(&filter);
                dbus_message_iter_recurse(&filter, &patterns);
                for (; dbus_message_iter_get_arg_type(&patterns) == DBUS_TYPE_STRUCT; dbus_message_iter_next(&patterns)) {
                    dbus_message_iter_recurse(&patterns, &pattern);
                    // Steps over the number that comes before the pattern string.
                    dbus_message_iter_next(&pattern);
                    dbus_message_iter_get_basic(&pattern, &text);
                    Seen.Patterns.push_back(text);
                }
            }
        }
        // The path follows from the caller's bus name and its token: ":1.42" and "oskelt7_1" give
        // a path ending in 1_42/oskelt7_1. The caller can therefore work it out in advance and
        // listen there before it calls.
        const std::string handle = PortalRequestPath(dbus_message_get_sender(call), Seen.Token);
        DBusMessage* reply = dbus_message_new_method_return(call);
        const char* path = handle.c_str();
        dbus_message_append_args(reply, DBUS_TYPE_OBJECT_PATH, &path, DBUS_TYPE_INVALID);
        dbus_connection_send(m_Connection, reply, nullptr);
        dbus_message_unref(reply);

        // The signal has no destination, so it reaches those with a matching subscription. It
        // follows right behind the reply, and a caller that subscribed only after reading the
        // reply could miss it.
        DBusMessage* signal = dbus_message_new_signal(path, "org.freedesktop.portal.Request", "Response");
        DBusMessageIter out, results, entry, variant, list;
        dbus_message_iter_init_append(signal, &out);
        dbus_message_iter_append_basic(&out, DBUS_TYPE_UINT32, &m_Response);
        // The body is the response code followed by a dictionary. Each container has to be closed
        // before the one around it, hence the reversed order of the closing calls.
        dbus_message_iter_open_container(&out, DBUS_TYPE_ARRAY, "{sv}", &results);
        dbus_message_iter_open_container(&results, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
        const char* key = "uris";
        dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key);
        dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "as", &variant);
        dbus_message_iter_open_container(&variant, DBUS_TYPE_ARRAY, "s", &list);
        // With no URIs the "uris" entry is still sent, holding an empty list.
        for (const std::string& uri : m_Uris) {
            const char* value = uri.c_str();
            dbus_message_iter_append_basic(&list, DBUS_TYPE_STRING, &value);
        }
        dbus_message_iter_close_container(&variant, &list);
        dbus_message_iter_close_container(&entry, &variant);
        dbus_message_iter_close_container(&results, &entry);
        dbus_message_iter_close_container(&out, &results);
        dbus_connection_send(m_Connection, signal, nullptr);
        // Sending only queues a message, so the flush writes out the reply and the signal now.
        dbus_connection_flush(m_Connection);
        dbus_message_unref(signal);
        Called = true;
    }

    DBusConnection* m_Connection = nullptr;
    dbus_uint32_t m_Response;
    std::vector<std::string> m_Uris;
    // Atomic because the destructor sets it on the test's thread while Serve reads it on its own.
    std::atomic<bool> m_Stop{false};
    std::thread m_Thread;
};

FileDialogRequest FontRequest()
{
    FileDialogRequest request;
    request.Title = "选择字体";
    request.FilterName = "字体文件";
    request.Extensions = {"ttf", "ttc", "otf"};
    return request;
}

}  // namespace

TEST(FileDialogPortal, AsksThePortalAndReadsItsAnswer)
{
    dbus_threads_init_default();
    PrivateBus bus;
    if (bus.Address.empty())
        GTEST_SKIP() << "dbus-daemon is not installed";

    {
        // The escapes are the UTF-8 bytes of the file name: %E5%AD%97 is 字 and %E4%BD%93 is 体.
        // Response code 0 stands for a choice.
        StandInPortal portal(bus.Address, 0, {"file:///home/p/%E5%AD%97%E4%BD%93.ttf"});
        const FileDialogResult result = PortalFileDialog().OpenFile(FontRequest());
        ASSERT_TRUE(portal.Called);
        EXPECT_EQ(result.Status, FileDialogStatus::Chosen);
        EXPECT_EQ(result.Paths, std::vector<std::string>{"/home/p/字体.ttf"});
        EXPECT_EQ(portal.Seen.Title, "选择字体");
        EXPECT_EQ(portal.Seen.FilterName, "字体文件");
        // Each letter becomes a pair of both cases, so "ttf" turns into "*.[tT][tT][fF]" and also
        // matches names ending in ".TTF".
        EXPECT_EQ(portal.Seen.Patterns, (std::vector<std::string>{"*.[tT][tT][fF]", "*.[tT][tT][cC]", "*.[oO][tT][fF]"}));
        EXPECT_FALSE(portal.Seen.Multiple);
        EXPECT_FALSE(portal.Seen.Token.empty());
    }
    {
        // Code 1 reads as a cancel. The first portal was destroyed with its block, which matters
        // because this one would not be queued for a name that is still taken.
        StandInPortal portal(bus.Address, 1, {});
        EXPECT_EQ(PortalFileDialog().OpenFile(FontRequest()).Status, FileDialogStatus::Cancelled);
    }
    // No portal on the bus: unavailable, so that the next back end is tried.
    EXPECT_EQ(PortalFileDialog().OpenFile(FontRequest()).Status, FileDialogStatus::Unavailable);
}
