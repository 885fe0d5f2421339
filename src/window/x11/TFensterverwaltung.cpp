// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/x11/TFensterverwaltung.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

template <class T> using XcbZeiger = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* v, const char* name) {
    XcbZeiger<xcb_intern_atom_reply_t> a(
        xcb_intern_atom_reply(
            v, xcb_intern_atom(v, 1, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr),
        &std::free);
    return a ? a->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The window named by property `atom` of window w, if it names one.
xcb_window_t Verweis(xcb_connection_t* v, xcb_window_t w, xcb_atom_t atom) {
    XcbZeiger<xcb_get_property_reply_t> p(
        xcb_get_property_reply(v, xcb_get_property(v, 0, w, atom, XCB_ATOM_WINDOW, 0, 1), nullptr),
        &std::free);
    if (!p || p->type != XCB_ATOM_WINDOW || p->format != 32 ||
        xcb_get_property_value_length(p.get()) < 4)
        return xcb_window_t{XCB_WINDOW_NONE};
    xcb_window_t ziel = xcb_window_t{XCB_WINDOW_NONE};
    std::memcpy(&ziel, xcb_get_property_value(p.get()), sizeof ziel);
    return ziel;
}

// EWMH: a window manager names a window of its own on the root window, and
// that window names itself; a stale name left by a manager that has ended
// names a window that no longer exists or not itself.
bool XFensterverwaltung(xcb_connection_t* v) {
    const xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(v)).data;
    if (!s) return false;
    const xcb_atom_t pruefung = Atom(v, "_NET_SUPPORTING_WM_CHECK");
    if (pruefung == xcb_atom_t{XCB_ATOM_NONE}) return false;
    const xcb_window_t w = Verweis(v, s->root, pruefung);
    return w != xcb_window_t{XCB_WINDOW_NONE} && Verweis(v, w, pruefung) == w;
}

} // namespace

bool TFensterverwaltung::Vorhanden() {
    if (!qGuiApp) return false;
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return true;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* v = x11 ? x11->connection() : nullptr;
    return v && XFensterverwaltung(v);
}
