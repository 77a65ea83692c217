// SPDX-License-Identifier: MIT
#include "DesktopWindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

#if ZRS_HAVE_XCB
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>
#endif

using namespace Qt::StringLiterals;

QPoint CentredFrameTopLeft(const QRect &area, const QSize &clientSize, const QMargins &frame,
                           const QRect &bounds)
{
    const QSize frameSize = clientSize.grownBy(frame);
    // Twice the centre, so that odd sizes round the same way for the area and the frame.
    const int x = (2 * area.x() + area.width() - frameSize.width()) / 2;
    const int y = (2 * area.y() + area.height() - frameSize.height()) / 2;
    return {std::max(bounds.left(), x), std::max(bounds.top(), y)};
}

namespace {

bool OnWayland()
{
    return QGuiApplication::platformName().startsWith(u"wayland"_s);
}

#if ZRS_HAVE_XCB

xcb_connection_t *X11Connection()
{
    if (QGuiApplication::platformName() != u"xcb"_s)
        return nullptr;
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

template <typename T> using XReply = std::unique_ptr<T, decltype(&std::free)>;

// Every reply waited for is a round trip to the server, so requests are sent before any of
// their replies is read: the server answers in order, and the first wait brings them all.
xcb_intern_atom_cookie_t InternAtom(xcb_connection_t *connection, const char *name)
{
    return xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name);
}

xcb_atom_t AtomOf(xcb_connection_t *connection, xcb_intern_atom_cookie_t cookie)
{
    const XReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookie, nullptr),
                                                &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

struct TFrameAtoms
{
    xcb_atom_t request = XCB_ATOM_NONE;   // _NET_REQUEST_FRAME_EXTENTS
    xcb_atom_t extents = XCB_ATOM_NONE;   // _NET_FRAME_EXTENTS
    xcb_atom_t supported = XCB_ATOM_NONE; // _NET_SUPPORTED
};

// The server keeps an atom for as long as it runs: they are asked for once (again only if the
// server did not answer).
const TFrameAtoms &FrameAtoms(xcb_connection_t *connection)
{
    static TFrameAtoms atoms;
    if (atoms.request == XCB_ATOM_NONE || atoms.extents == XCB_ATOM_NONE ||
        atoms.supported == XCB_ATOM_NONE) {
        const xcb_intern_atom_cookie_t request =
            InternAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
        const xcb_intern_atom_cookie_t extents = InternAtom(connection, "_NET_FRAME_EXTENTS");
        const xcb_intern_atom_cookie_t supported = InternAtom(connection, "_NET_SUPPORTED");
        atoms.request = AtomOf(connection, request);
        atoms.extents = AtomOf(connection, extents);
        atoms.supported = AtomOf(connection, supported);
    }
    return atoms;
}

// Whether the running window manager lists `wanted` among the hints it supports.
bool ManagerSupports(xcb_connection_t *connection, xcb_window_t root, xcb_atom_t wanted)
{
    const XReply<xcb_get_property_reply_t> supported(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, root,
                                                FrameAtoms(connection).supported, XCB_ATOM_ATOM, 0,
                                                4096),
                               nullptr),
        &std::free);
    if (!supported || supported->format != 32)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(supported.get()));
    const int count = xcb_get_property_value_length(supported.get()) / 4;
    return std::find(atoms, atoms + count, wanted) != atoms + count;
}

std::optional<QMargins> ReadFrameExtents(xcb_connection_t *connection, xcb_window_t window)
{
    const XReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, window,
                                                FrameAtoms(connection).extents, XCB_ATOM_CARDINAL,
                                                0, 4),
                               nullptr),
        &std::free);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    const auto *v = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    // left, right, top, bottom
    return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
}

// Asks the window manager for the frame it will put around the (not yet mapped) window, as the
// window-manager hints allow; false when no manager takes the request.
bool AskFrameExtents(xcb_connection_t *connection, xcb_window_t window)
{
    // Sent first, so that interning the atoms the first time brings its reply as well.
    const xcb_query_tree_cookie_t tree = xcb_query_tree(connection, window);
    const xcb_atom_t request = FrameAtoms(connection).request;
    const XReply<xcb_query_tree_reply_t> treeReply(xcb_query_tree_reply(connection, tree, nullptr),
                                                   &std::free);
    const xcb_window_t root = treeReply ? treeReply->root : xcb_window_t(XCB_WINDOW_NONE);
    if (root == XCB_WINDOW_NONE || !ManagerSupports(connection, root, request))
        return false;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
    return true;
}

// The frame the window manager will put around the (not yet mapped) window: its answer to the
// request AskForFrame made, or to one asked now. No frame when no manager answers.
QMargins RequestFrameExtents(xcb_connection_t *connection, xcb_window_t window, TFrameRequest asked)
{
    if (asked == TFrameRequest::NoManager)
        return {};
    if (const auto known = ReadFrameExtents(connection, window))
        return *known;
    if (asked != TFrameRequest::Asked && !AskFrameExtents(connection, window))
        return {};
    // A manager that lists the request answers at once; the wait is bounded so that a stuck one
    // delays the window by a fraction of a second at most.
    using namespace std::chrono_literals;
    for (int attempt = 0; attempt < 250; ++attempt) {
        if (const auto answer = ReadFrameExtents(connection, window))
            return *answer;
        std::this_thread::sleep_for(1ms);
    }
    return {};
}

void SetWindowClass(xcb_connection_t *connection, xcb_window_t window)
{
    // Instance and class, each ended by a NUL, in the Latin-1 STRING type: the id is ASCII.
    const QByteArray id = QGuiApplication::desktopFileName().toLatin1();
    if (id.isEmpty())
        return;
    const QByteArray value = id + '\0' + id + '\0';
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS,
                        XCB_ATOM_STRING, 8, uint32_t(value.size()), value.constData());
}

#endif // ZRS_HAVE_XCB

// The frame around `window` as the desktop will draw it.
QMargins FrameOf(QWidget *window, TFrameRequest asked)
{
    if (window->frameGeometry() != window->geometry()) // known once the window has been up
        return {window->geometry().left() - window->frameGeometry().left(),
                window->geometry().top() - window->frameGeometry().top(),
                window->frameGeometry().right() - window->geometry().right(),
                window->frameGeometry().bottom() - window->geometry().bottom()};
#if ZRS_HAVE_XCB
    if (xcb_connection_t *connection = X11Connection())
        return RequestFrameExtents(connection, xcb_window_t(window->winId()), asked);
#else
    Q_UNUSED(asked);
#endif
    return {};
}

// Qt's Wayland caption bar offers maximise and minimise to every window and asks the
// compositor at once. A compositor that grants maximise to a fixed-size window then insists on
// the maximised size and drops the connection when the window keeps its own; minimise hides
// the window where there is no task bar to bring it back. The request can't be withdrawn, but
// the surface it was made for can: the window is mapped afresh at its size, before the
// compositor's answer is acknowledged or anything is drawn for it.
class TWindowSizeKeeper : public QObject
{
public:
    explicit TWindowSizeKeeper(QWidget *window) : QObject(window), FWindow(window)
    {
        setObjectName(u"zrs_WindowSizeKeeper"_s);
        window->installEventFilter(this);
        connect(window->windowHandle(), &QWindow::windowStateChanged, this,
                [this] { stateChanged(); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The fresh mapping is no new display: the window's show and hide handlers don't run.
        if (watched == FWindow && FRemapping &&
            (event->type() == QEvent::Show || event->type() == QEvent::Hide))
            return true;
        return QObject::eventFilter(watched, event);
    }

private:
    void stateChanged()
    {
        QWindow *handle = FWindow->windowHandle();
        if (FRemapping || !handle ||
            !(handle->windowStates() & (Qt::WindowMaximized | Qt::WindowMinimized)))
            return;
        // Nothing is painted (and so nothing committed) in the unwanted state.
        FWindow->setUpdatesEnabled(false);
        // Queued: the caption bar that asked is still on the stack and belongs to the surface.
        QMetaObject::invokeMethod(
            this, [this] { remap(); }, Qt::QueuedConnection);
        FRemapping = true;
    }

    void remap()
    {
        if (QWindow *handle = FWindow->windowHandle())
            handle->setWindowStates(Qt::WindowNoState);
        // QWidget's own setVisible: a dialog's would end its modal loop.
        FWindow->QWidget::setVisible(false);
        FWindow->QWidget::setVisible(true);
        FWindow->setUpdatesEnabled(true);
        FRemapping = false;
    }

    QWidget *const FWindow;
    bool FRemapping = false;
};

bool IsFixedSize(const QWidget *window)
{
    return window->minimumSize() == window->maximumSize();
}

} // namespace

TFrameRequest AskForFrame(QWidget *window)
{
#if ZRS_HAVE_XCB
    if (xcb_connection_t *connection = X11Connection();
        connection && window->frameGeometry() == window->geometry())
        return AskFrameExtents(connection, xcb_window_t(window->winId()))
                   ? TFrameRequest::Asked
                   : TFrameRequest::NoManager;
#else
    Q_UNUSED(window);
#endif
    return TFrameRequest::NotAsked;
}

void PrepareWindow(QWidget *window, const QWidget *over, TFrameRequest asked)
{
    if (OnWayland() && IsFixedSize(window) && window->windowHandle() &&
        !window->findChild<TWindowSizeKeeper *>(u"zrs_WindowSizeKeeper"_s,
                                                Qt::FindDirectChildrenOnly))
        new TWindowSizeKeeper(window);

#if ZRS_HAVE_XCB
    if (xcb_connection_t *connection = X11Connection())
        SetWindowClass(connection, xcb_window_t(window->winId()));
#endif

    const QScreen *screen = over ? over->screen() : window->screen();
    if (!screen)
        return;
    const QRect bounds = screen->availableGeometry();
    const QRect area = over ? over->frameGeometry() : bounds;
    const QMargins frame = FrameOf(window, asked);
    // The client area's geometry, which means the same whether or not Qt knows the frame yet.
    const QPoint frameTopLeft = CentredFrameTopLeft(area, window->size(), frame, bounds);
    window->setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), window->size()));
}
