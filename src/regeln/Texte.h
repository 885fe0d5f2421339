// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own texts, German as the program is; every front end shows
// them as they stand.

#include <array>
#include <string>
#include <string_view>

namespace ifeld {

inline constexpr std::string_view Titel = "Interferenzfeld";

// The menu bar: the commands and the submenus with their items, in order.
inline constexpr std::string_view MenuNeuText = "Neu starten";
inline constexpr std::string_view MenuPauseText = "andere Wellenlänge";
// The trailing blank is the program's caption as it always was: keep it.
inline constexpr std::string_view MenuAnhaltenText = "Anhalten zum Ändern ";
inline constexpr std::string_view MenuWeiterText = "Weiter";
inline constexpr std::string_view MenGitterText = "Gitter";
// The capital I is the program's caption as it always was: keep it.
inline constexpr std::string_view MenGitEinText = "EIn";
inline constexpr std::string_view MenGitAusText = "Aus";
inline constexpr std::string_view MenuInfoText = "Info";
inline constexpr std::string_view MenuEndeText = "Beenden";
inline constexpr std::string_view MenAufhoerenText = "Aufhören";

// The help memo, one line per element. Leading and trailing blanks belong to
// the text.
inline constexpr std::array<std::string_view, 21> HilfeText{
    "Das Programm wird allein mit den Maustasten bedient:",
    "",
    "Mit der linken Taste setzt man Quellen",
    "(rote Zeiger),",
    "mit der rechten Taste setzt man Ziele",
    "(grüne Zeigerketten).",
    "",
    "In der Nähe eines schon gesetzten Zeigers ändert sich das",
    "Cursor-Symbol (Fadenkreuz),",
    "Dann kann man ...",
    "",
    // "MaustTaste" is the program's text as it always was: keep it.
    "... mit der linken MaustTaste den markierten Ort",
    "    (Quelle oder Ziel) an eine andere Stelle ziehen,",
    "",
    "... mit der rechten Maustaste den markierten Ort",
    "    (Quelle oder Ziel) löschen.",
    "",
    "Das Gitter hat den Linienabstand lambda, ",
    "es kann ein- und ausgeschaltet werden. ",
    "",
    "Dieses Memo-Feld löschen? Anklicken!",
};

// The full-table message's one button.
inline constexpr std::string_view MeldungKnopfText = "OK";
// The accessible names of the menu bar, the wavelength scroll bar and the
// help memo.
inline constexpr std::string_view MenuLeisteName = "Menü";
inline constexpr std::string_view ScrBarLambdaName = "lambda";
inline constexpr std::string_view MemoInfoName = "Hilfe";

// The page after "Aufhören": what it says, and its button that starts the
// program afresh.
inline constexpr std::string_view BeendetText = "Programm beendet";
inline constexpr std::string_view WiederStartenText = "Wieder starten";

// The full-table message: "nicht mehr als ", the capacity, " Zeiger!".
std::string KapazitaetsText();

} // namespace ifeld
