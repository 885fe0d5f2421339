// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/TAnzeigePruefung.h"

#include <QLibraryInfo>
#include <QString>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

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

// The platforms Qt tries, in order ("name:options;..."): -platform, else
// QT_QPA_PLATFORM, else its default, which in a Wayland session (or where a
// compositor is named) puts Wayland before X.
std::vector<std::string> Plattformen(int argc, char** argv) {
    std::string liste = Option(argc, argv, "platform").value_or(Umgebung("QT_QPA_PLATFORM"));
    if (liste.empty())
        liste = Umgebung("XDG_SESSION_TYPE") == "wayland" || !Umgebung("WAYLAND_DISPLAY").empty()
                    ? "wayland;xcb"
                    : "xcb";
    std::vector<std::string> namen;
    std::istringstream s(liste);
    for (std::string eintrag; std::getline(s, eintrag, ';');)
        if (!eintrag.empty()) namen.push_back(eintrag.substr(0, eintrag.find(':')));
    return namen;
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

// What stands in the way of Qt's X platform: no display named, none
// reachable, or a screen it cannot draw on.
std::string XHindernis(int argc, char** argv) {
    // Qt's xcb platform takes -display, else DISPLAY, as xcb_connect does.
    const std::optional<std::string> option = Option(argc, argv, "display");
    const std::string name = option.value_or(Umgebung("DISPLAY"));
    const std::string wo = option ? "-display \"" + name + "\"" : "DISPLAY=\"" + name + "\"";
    if (name.empty())
        return std::string("keine Anzeige: ") +
               (option ? "-display ist leer" : "DISPLAY ist nicht gesetzt");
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
    return grund;
}

// Whether Qt's Wayland platform plugin is installed where Qt looks for it.
bool WaylandModul() {
    namespace fs = std::filesystem;
    std::vector<fs::path> orte;
    if (const std::string p = Umgebung("QT_QPA_PLATFORM_PLUGIN_PATH"); !p.empty())
        orte.emplace_back(p);
    std::istringstream weitere(Umgebung("QT_PLUGIN_PATH"));
    for (std::string p; std::getline(weitere, p, ':');)
        if (!p.empty()) orte.push_back(fs::path(p) / "platforms");
    orte.push_back(fs::path(QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString()) /
                   "platforms");
    for (const fs::path& ort : orte) {
        std::error_code fehler;
        for (fs::directory_iterator i(ort, fehler), ende; !fehler && i != ende; i.increment(fehler))
            if (i->path().filename().string().starts_with("libqwayland")) return true;
    }
    return false;
}

// What stands in the way of Qt's Wayland platform: no plugin, or no
// compositor listening where WAYLAND_DISPLAY (default wayland-0) points, a
// name relative to XDG_RUNTIME_DIR.
std::string WaylandHindernis() {
    if (!WaylandModul())
        return "keine Anzeige: Qts Wayland-Modul ist nicht installiert (Paket qt6-wayland)";
    // A socket handed over by whoever started us: the compositor's own.
    if (!Umgebung("WAYLAND_SOCKET").empty()) return {};
    std::string name = Umgebung("WAYLAND_DISPLAY");
    if (name.empty()) name = "wayland-0";
    std::string pfad = name;
    if (!name.starts_with('/')) {
        const std::string laufzeit = Umgebung("XDG_RUNTIME_DIR");
        if (laufzeit.empty())
            return "keine Anzeige: WAYLAND_DISPLAY=\"" + name +
                   "\" braucht XDG_RUNTIME_DIR, das nicht gesetzt ist";
        pfad = laufzeit + "/" + name;
    }
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    if (pfad.size() >= sizeof adresse.sun_path)
        return "keine Anzeige: der Wayland-Pfad \"" + pfad + "\" ist zu lang";
    std::memcpy(adresse.sun_path, pfad.c_str(), pfad.size() + 1);
    const int s = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0) return {}; // no socket to try with: Qt will tell
    const bool erreichbar =
        connect(s, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) == 0;
    close(s);
    if (erreichbar) return {};
    return "kein Wayland-Compositor unter \"" + pfad + "\" erreichbar";
}

} // namespace

std::string TAnzeigePruefung::Hindernis(const std::string& programm, int argc, char** argv) {
    // Qt takes the first platform of its list that starts; the program
    // cannot start when none of them can.
    std::string gruende;
    for (const std::string& plattform : Plattformen(argc, argv)) {
        std::string grund;
        if (plattform == "xcb")
            grund = XHindernis(argc, argv);
        else if (plattform.starts_with("wayland"))
            grund = WaylandHindernis();
        else
            return {}; // another platform is Qt's business
        if (grund.empty()) return {};
        gruende += (gruende.empty() ? "" : "; ") + grund;
    }
    return gruende.empty() ? gruende : programm + ": " + gruende;
}
