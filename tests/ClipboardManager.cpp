// A clipboard manager for the tests, on the display in DISPLAY. "answers FILE": when a program
// asks it to save the clipboard (SAVE_TARGETS), it fetches the clipboard's text, writes it to
// FILE and answers; "never": it holds the manager's place and answers nothing. Runs until
// killed.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

// Set once in main, before any of the functions below use it.
xcb_connection_t* connection;

// Replies and events from xcb are allocated with malloc and belong to the caller, so they are
// released with free, not delete.
struct FreeReply
{
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply> using Owned = std::unique_ptr<Reply, FreeReply>;

// Creates the atom if the server does not have it yet. This waits for the server's reply, and
// gives XCB_ATOM_NONE if the request fails.
xcb_atom_t Atom(const char* name)
{
    const Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, false, std::strlen(name), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Tells the requestor that its request is finished. A property of XCB_NONE means it was refused;
// otherwise it names the property from the request.
void Answer(const xcb_selection_request_event_t& request, xcb_atom_t property)
{
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = property;
    xcb_send_event(connection, false, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&notify));
    xcb_flush(connection);
}

// The clipboard's text, asked of its owner into the window's property.
std::string FetchClipboardText(xcb_window_t window, xcb_atom_t property)
{
    xcb_convert_selection(connection, window, Atom("CLIPBOARD"), Atom("UTF8_STRING"), property,
                          XCB_CURRENT_TIME);
    xcb_flush(connection);
    while (const Owned<xcb_generic_event_t> event{xcb_wait_for_event(connection)}) {
        // The top bit marks an event sent by another client, as a selection owner's notify is, so
        // it is masked off before the type is compared.
        if ((event->response_type & 0x7f) != XCB_SELECTION_NOTIFY)
            continue;
        // Reads the property and deletes it. The length is in units of four bytes, so 1 << 24
        // allows 64 MiB. If the owner refused, the property does not exist and the text comes out
        // empty.
        const Owned<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(connection,
                                   xcb_get_property(connection, true, window, property,
                                                    XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 24),
                                   nullptr));
        if (!reply)
            return {};
        return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                           xcb_get_property_value_length(reply.get()));
    }
    return {};
}

} // namespace

int main(int argc, char* argv[])
{
    const bool answers = argc == 3 && std::strcmp(argv[1], "answers") == 0;
    if (!answers && !(argc == 2 && std::strcmp(argv[1], "never") == 0)) {
        std::fprintf(stderr, "usage: clipboard_manager answers FILE | never\n");
        return 2;
    }
    connection = xcb_connect(nullptr, nullptr);
    // xcb_connect returns a connection object even when it fails, so the error has to be asked
    // for.
    if (xcb_connection_has_error(connection))
        return 1;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    // Never mapped: the window exists to own the selection and to receive the clipboard's text in
    // a property.
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t manager = Atom("CLIPBOARD_MANAGER");
    const xcb_atom_t saveTargets = Atom("SAVE_TARGETS");
    const xcb_atom_t saved = Atom("HORVANE_TEST_SAVED");
    xcb_set_selection_owner(connection, window, manager, XCB_CURRENT_TIME);
    xcb_flush(connection);
    std::puts("ready");
    // Output to a pipe is buffered, so without the flush a program waiting for "ready" would not
    // see it.
    std::fflush(stdout);

    while (const Owned<xcb_generic_event_t> event{xcb_wait_for_event(connection)}) {
        // In "never" mode requests are read and dropped, which leaves the asking program waiting.
        if (!answers || (event->response_type & 0x7f) != XCB_SELECTION_REQUEST)
            continue;
        const auto request = *reinterpret_cast<const xcb_selection_request_event_t*>(event.get());
        if (request.selection != manager || request.target != saveTargets) {
            Answer(request, XCB_NONE);
            continue;
        }
        // Fetched before answering, because the asking program still owns the clipboard and may
        // quit once it has its answer.
        const std::string text = FetchClipboardText(window, saved);
        if (FILE* file = std::fopen(argv[2], "wb")) {
            std::fwrite(text.data(), 1, text.size(), file);
            std::fclose(file);
        }
        // Sent after the file is closed, so whoever sees the answer can read the complete text.
        Answer(request, request.property);
    }
    return 0;
}
