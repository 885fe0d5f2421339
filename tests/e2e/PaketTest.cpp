// SPDX-License-Identifier: GPL-3.0-or-later
// The Debian package as CPack builds it: its derived dependencies, its files
// in the standard places, and its executable running from an unpacked root.

#include "XSitzung.h"

#include <filesystem>

using namespace e2e;
namespace fs = std::filesystem;

TEST(PaketTest, theUnpackedPackageInstallsItsFilesAndItsProgramRuns) {
    TempVerzeichnis t;
    // CPack writes the package below the temporary directory, and the later steps find it there
    // rather than in the build tree.
    const Ergebnis bau = Aufrufen({IFELD_CPACK, "-G", "DEB", "--config", IFELD_CPACK_CONFIG, "-B",
                                   (t.Pfad() / "paket").string()},
                                  {}, 280s);
    ASSERT_EQ(bau.status, 0) << bau.ausgabe;
    // Stays empty if no .deb turns up, which the assertion after the loop catches before the path
    // is used.
    fs::path deb;
    for (const auto& e : fs::directory_iterator(t.Pfad() / "paket"))
        if (e.path().extension() == ".deb") deb = e.path();
    ASSERT_FALSE(deb.empty()) << bau.ausgabe;
    EXPECT_TRUE(deb.filename().string().starts_with("interferenzfeld_")) << deb;

    // dpkg-shlibdeps found what the executable links: Qt from the system.
    const Ergebnis abh = Aufrufen({"dpkg-deb", "-f", deb.string(), "Depends"});
    ASSERT_EQ(abh.status, 0);
    EXPECT_NE(abh.ausgabe.find("libqt6widgets6"), std::string::npos) << abh.ausgabe;
    EXPECT_NE(abh.ausgabe.find("libc6"), std::string::npos) << abh.ausgabe;

    const fs::path wurzel = t.Pfad() / "wurzel";
    // Extraction with -x only unpacks the files: it registers nothing, runs no maintainer scripts
    // and checks no dependencies, so it needs no root rights.
    ASSERT_EQ(Aufrufen({"dpkg", "-x", deb.string(), wurzel.string()}).status, 0);
    const std::string id = "de.interferenzfeld.Interferenzfeld";
    // EXPECT rather than ASSERT, so one run reports every missing file.
    for (const std::string& datei : std::vector<std::string>{
             "usr/bin/interferenzfeld", "usr/share/applications/" + id + ".desktop",
             "usr/share/icons/hicolor/scalable/apps/" + id + ".svg",
             "usr/share/metainfo/" + id + ".metainfo.xml"})
        EXPECT_TRUE(fs::is_regular_file(wurzel / datei)) << datei;

    // Runs the unpacked executable, without a window manager.
    Sitzung s(false, (wurzel / "usr/bin/interferenzfeld").string());
    ASSERT_TRUE(s.Bereit());
    const Rechteck feld{0, 0, s.Feld().w, s.Feld().h};
    EXPECT_TRUE(s.WartenBis([&](const Bild& b) {
        return GitterAbweichungen(b, feld, 100).empty();
    })) << s.LetztesAblegen("paket");
    // Caption 4 counted from zero, "Beenden", whose submenu has one item, index 0.
    ASSERT_TRUE(s.Menu(4, 1, 0));
    // Compared as an optional, so an empty result fails as well as a nonzero exit code.
    EXPECT_EQ(s.Ende(10s), std::optional<int>(0));
}
