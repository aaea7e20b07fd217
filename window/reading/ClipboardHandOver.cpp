/*
 * Asks the X clipboard manager, over Qt's own xcb connection, to save what was copied, and waits
 * for the reply. HandOverClipboard sends the request in the name of a window made for it, then
 * runs a local event loop, which ends when ManagerAnswer sees the reply to that window or when the
 * timer runs out. Built without HORVANE_XCB, it does nothing.
 */
#include "ClipboardHandOver.h"

#include <QClipboard>
#include <QGuiApplication>

#ifdef HORVANE_XCB
#include <QAbstractNativeEventFilter>
#include <QEventLoop>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

constexpr int AnswerMilliseconds = 500;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    // Waits for the server's reply, which xcb allocates and the caller frees; without one the atom
    // is XCB_ATOM_NONE.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, false, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

xcb_window_t SelectionOwner(xcb_connection_t* connection, xcb_atom_t selection)
{
    xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, selection), nullptr);
    const xcb_window_t owner = reply ? reply->owner : XCB_NONE;
    std::free(reply);
    return owner;
}

// Ends the wait once the manager answers the request the window made. Qt's event loop meanwhile
// serves the manager's own requests for what was copied.
class ManagerAnswer : public QAbstractNativeEventFilter
{
public:
    ManagerAnswer(xcb_window_t requestor, QEventLoop& wait) : requestor(requestor), wait(wait) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks an event sent by another client, as a selection's answer is, and is
        // masked off: 0x9f becomes 0x1f, XCB_SELECTION_NOTIFY. A refusal comes as the same event,
        // and ends the wait too.
        if (type == "xcb_generic_event_t" &&
            (event->response_type & 0x7f) == XCB_SELECTION_NOTIFY &&
            reinterpret_cast<const xcb_selection_notify_event_t*>(event)->requestor == requestor) {
            answered = true;
            wait.quit();
        }
        // False passes the event on to Qt, which must go on handling events during the wait.
        return false;
    }

    bool answered = false;

private:
    xcb_window_t requestor;
    QEventLoop& wait;
};

} // namespace

void HandOverClipboard()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || (!clipboard->ownsClipboard() && !clipboard->ownsSelection()))
        return;
    xcb_connection_t* connection = x11->connection();
    const xcb_atom_t manager = Atom(connection, "CLIPBOARD_MANAGER");
    if (SelectionOwner(connection, manager) == XCB_NONE)
        return;
    for (QWindow* window : QGuiApplication::topLevelWindows())
        window->hide();

    // Never shown: it gives the request a requestor of its own, by which its answer is told from
    // those to other requests.
    const xcb_window_t requestor = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, requestor,
                      xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    QEventLoop wait;
    ManagerAnswer answer(requestor, wait);
    qGuiApp->installNativeEventFilter(&answer);
    xcb_convert_selection(connection, requestor, manager, Atom(connection, "SAVE_TARGETS"),
                          Atom(connection, "HORVANE_SAVED"), XCB_CURRENT_TIME);
    // xcb only queues requests, so without this the manager might not hear of it before the wait
    // begins.
    xcb_flush(connection);
    QTimer::singleShot(AnswerMilliseconds, &wait, &QEventLoop::quit);
    wait.exec();
    qGuiApp->removeNativeEventFilter(&answer);
    xcb_destroy_window(connection, requestor);
    xcb_flush(connection);
    if (!answer.answered) {
        clipboard->clear(QClipboard::Clipboard);
        clipboard->clear(QClipboard::Selection);
    }
}

#else
void HandOverClipboard() {}
#endif
