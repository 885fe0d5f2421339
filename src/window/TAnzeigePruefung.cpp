// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/TAnzeigePruefung.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <sstream>
#include <string_view>

namespace {

// The value of Qt's option -name (or --name) in argv, the last one given.
std::optional<std::string> Option(int argc, char** argv, std::string_view name) {
    std::optional<std::string> wert;
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view a = argv[i];
        if (a.starts_with("--")) a.remove_prefix(1);
        if (a.size() == name.size() + 1 && a[0] == '-' && a.substr(1) == name) wert = argv[++i];
    }
    return wert;
}

std::string Umgebung(const char* name) {
    const char* w = std::getenv(name);
    return w ? w : "";
}

// Whether Qt would start on X and nothing else: every platform of the list
// (Qt tries them in order, "name:options;...") is xcb.
bool NurXcb(int argc, char** argv) {
    std::string liste = Option(argc, argv, "platform").value_or(Umgebung("QT_QPA_PLATFORM"));
    if (liste.empty()) {
        // Qt's default is X, but in a Wayland session it tries Wayland first.
        if (Umgebung("XDG_SESSION_TYPE") == "wayland" || !Umgebung("WAYLAND_DISPLAY").empty())
            return false;
        return true;
    }
    std::istringstream s(liste);
    bool eine = false;
    for (std::string eintrag; std::getline(s, eintrag, ';');) {
        if (eintrag.substr(0, eintrag.find(':')) != "xcb") return false;
        eine = true;
    }
    return eine;
}

const char* Klasse(std::uint8_t c) {
    switch (c) {
    case XCB_VISUAL_CLASS_STATIC_GRAY:
        return "StaticGray";
    case XCB_VISUAL_CLASS_GRAY_SCALE:
        return "GrayScale";
    case XCB_VISUAL_CLASS_STATIC_COLOR:
        return "StaticColor";
    case XCB_VISUAL_CLASS_PSEUDO_COLOR:
        return "PseudoColor";
    case XCB_VISUAL_CLASS_TRUE_COLOR:
        return "TrueColor";
    case XCB_VISUAL_CLASS_DIRECT_COLOR:
        return "DirectColor";
    }
    return "?";
}

// What stands in the way on screen `nummer` of a connected server: its
// default visual must give each pixel its colour directly, in at least 15
// bits (Qt draws nothing on anything less).
std::string Bildschirm(xcb_connection_t* v, int nummer) {
    auto s = xcb_setup_roots_iterator(xcb_get_setup(v));
    for (int i = 0; i < nummer && s.rem; ++i)
        xcb_screen_next(&s);
    if (!s.rem) return {};
    for (auto d = xcb_screen_allowed_depths_iterator(s.data); d.rem; xcb_depth_next(&d))
        for (auto vis = xcb_depth_visuals_iterator(d.data); vis.rem; xcb_visualtype_next(&vis)) {
            if (vis.data->visual_id != s.data->root_visual) continue;
            const bool direkt = vis.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR ||
                                vis.data->_class == XCB_VISUAL_CLASS_DIRECT_COLOR;
            if (direkt && d.data->depth >= 15) return {};
            return "der Bildschirm hat " + std::to_string(d.data->depth) + " Bit Farbtiefe (" +
                   Klasse(vis.data->_class) +
                   "), nötig sind mindestens 15 Bit mit direkten Farben (TrueColor)";
        }
    return {};
}

} // namespace

std::string TAnzeigePruefung::Hindernis(const std::string& programm, int argc, char** argv) {
    if (!NurXcb(argc, argv)) return {};
    // Qt's xcb platform takes -display, else DISPLAY, as xcb_connect does.
    const std::optional<std::string> option = Option(argc, argv, "display");
    const std::string name = option.value_or(Umgebung("DISPLAY"));
    const std::string wo = option ? "-display \"" + name + "\"" : "DISPLAY=\"" + name + "\"";
    if (name.empty())
        return programm +
               ": keine Anzeige: " + (option ? "-display ist leer" : "DISPLAY ist nicht gesetzt");
    int nummer = 0;
    xcb_connection_t* v = xcb_connect(name.c_str(), &nummer);
    std::string grund;
    switch (xcb_connection_has_error(v)) {
    case 0:
        grund = Bildschirm(v, nummer);
        break;
    case XCB_CONN_CLOSED_PARSE_ERR:
        grund = "keine Anzeige: " + wo + " ist kein Anzeigename";
        break;
    case XCB_CONN_CLOSED_INVALID_SCREEN:
        grund = "keine Anzeige: " + wo + " nennt einen Bildschirm, den es nicht gibt";
        break;
    default:
        grund = "keine Anzeige unter " + wo + " erreichbar";
        break;
    }
    xcb_disconnect(v);
    return grund.empty() ? grund : programm + ": " + grund;
}
