// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own texts, German as the program is: every front end shows
// them as they stand, or their translation from the catalogues (po/), which
// xgettext builds from the texts marked here and in Vorlesen.h.

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>

namespace ifeld {

// The marks xgettext collects (po/CMakeLists.txt): N_ a text, M_ a menu
// caption, H_ a line of the help memo, F_ a c-format template, whose
// translation keeps its directives (msgfmt --check holds it to them). Each
// is the text itself.
consteval std::string_view N_(std::string_view text) {
    return text;
}
consteval std::string_view M_(std::string_view text) {
    return text;
}
consteval std::string_view H_(std::string_view text) {
    return text;
}
consteval std::string_view F_(std::string_view vorlage) {
    return vorlage;
}

// The c-format template vorlage with its directives filled from zahlen,
// each an int (%d). A translation's template has the same directives, or
// the build fails (msgfmt --check).
template <class... Zahl> std::string Formatiert(std::string_view vorlage, Zahl... zahlen) {
    static_assert((std::is_same_v<Zahl, std::int32_t> && ...));
    const std::string v(vorlage);
    const int n = std::snprintf(nullptr, 0, v.c_str(), static_cast<int>(zahlen)...);
    if (n < 0) return v;
    std::string s(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(s.data(), s.size(), v.c_str(), static_cast<int>(zahlen)...);
    s.pop_back();
    return s;
}

inline constexpr std::string_view Titel = N_("Interferenzfeld");

// The menu bar: the commands and the submenus with their items, in order.
inline constexpr std::string_view MenuNeuText = M_("Neu starten");
inline constexpr std::string_view MenuPauseText = M_("andere Wellenlänge");
// The trailing blank is the program's caption as it always was: keep it.
inline constexpr std::string_view MenuAnhaltenText = M_("Anhalten zum Ändern ");
inline constexpr std::string_view MenuWeiterText = M_("Weiter");
inline constexpr std::string_view MenGitterText = M_("Gitter");
// The capital I is the program's caption as it always was: keep it.
inline constexpr std::string_view MenGitEinText = M_("EIn");
inline constexpr std::string_view MenGitAusText = M_("Aus");
inline constexpr std::string_view MenuInfoText = M_("Info");
inline constexpr std::string_view MenuEndeText = M_("Beenden");
inline constexpr std::string_view MenAufhoerenText = M_("Aufhören");

// The help memo, one line per element. Leading and trailing blanks belong to
// the text.
inline constexpr std::array<std::string_view, 21> HilfeText{
    H_("Das Programm wird allein mit den Maustasten bedient:"),
    "",
    H_("Mit der linken Taste setzt man Quellen"),
    H_("(rote Zeiger),"),
    H_("mit der rechten Taste setzt man Ziele"),
    H_("(grüne Zeigerketten)."),
    "",
    H_("In der Nähe eines schon gesetzten Zeigers ändert sich das"),
    H_("Cursor-Symbol (Fadenkreuz),"),
    H_("Dann kann man ..."),
    "",
    // "MaustTaste" is the program's text as it always was: keep it.
    H_("... mit der linken MaustTaste den markierten Ort"),
    H_("    (Quelle oder Ziel) an eine andere Stelle ziehen,"),
    "",
    H_("... mit der rechten Maustaste den markierten Ort"),
    H_("    (Quelle oder Ziel) löschen."),
    "",
    H_("Das Gitter hat den Linienabstand lambda, "),
    H_("es kann ein- und ausgeschaltet werden. "),
    "",
    H_("Dieses Memo-Feld löschen? Anklicken!"),
};

// The full-table message's one button.
inline constexpr std::string_view MeldungKnopfText = N_("OK");
// The accessible names of the menu bar, the wavelength scroll bar and the
// help memo.
inline constexpr std::string_view MenuLeisteName = N_("Menü");
inline constexpr std::string_view ScrBarLambdaName = N_("lambda");
inline constexpr std::string_view MemoInfoName = N_("Hilfe");

// The page after "Aufhören": what it says, and its button that starts the
// program afresh.
inline constexpr std::string_view BeendetText = N_("Programm beendet");
inline constexpr std::string_view WiederStartenText = N_("Wieder starten");

// The full-table message: "nicht mehr als ", the capacity, " Zeiger!"; in
// another language from its translation of Kapazitaet.
// Translators: the message when every place is taken; %d is their number.
inline constexpr std::string_view Kapazitaet = F_("nicht mehr als %d Zeiger!");
std::string KapazitaetsText(std::string_view vorlage = Kapazitaet);

} // namespace ifeld
