// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every front end shows and offers, described once: the commands with
// their one dispatch, the menu tree, the wavelength scroll bar's range and
// steps, the timer's period, the controls' design rectangles and font. The Qt
// window builds its menus and controls from it; the page receives it as data
// (src/web) and restates none of it.

#include "picture/TZeichenFlaeche.h"
#include "regeln/TAuftrag.h"
#include "regeln/TZustand.h"
#include "regeln/Texte.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace ifeld {

// The commands of the menu and the memo click, numbered alike for every
// front end (the page's exports take the number).
enum class TBefehl : std::int32_t {
    bfNeu,
    bfAnhalten,
    bfWeiter,
    bfGitEin,
    bfGitAus,
    bfInfo,
    bfAufhoeren,
    bfMemoKlick,
};
using enum TBefehl;

// Each command with the name scripts and the page's tests use for it.
struct TBefehlsName {
    TBefehl Befehl;
    std::string_view Name;
};
inline constexpr std::array<TBefehlsName, 8> Befehle{{
    {bfNeu, "Neu"},
    {bfAnhalten, "Anhalten"},
    {bfWeiter, "Weiter"},
    {bfGitEin, "GitEin"},
    {bfGitAus, "GitAus"},
    {bfInfo, "Info"},
    {bfAufhoeren, "Aufhoeren"},
    {bfMemoKlick, "MemoKlick"},
}};

// The command of a number from outside (a script, the page); none for a
// number that names no command.
std::optional<TBefehl> BefehlAusNummer(std::int32_t nummer);
// The command of a name of Befehle; none for another name.
std::optional<TBefehl> BefehlAusName(std::string_view name);

// Runs the rule of command b.
TAuftrag Befehl(TZustand& z, TZeichenFlaeche& Form, TBefehl b);

// The menu tree: the bar's entries in order, each a command of its own or a
// submenu of commands.
struct TMenuPunkt {
    std::string_view Text;
    TBefehl Befehl;
};
struct TMenuEintrag {
    std::string_view Text;
    std::optional<TBefehl> Befehl;     // the bar entry's own command
    std::span<const TMenuPunkt> Unter; // else its submenu
};
inline constexpr std::array<TMenuPunkt, 2> MenuPauseUnter{{
    {MenuAnhaltenText, bfAnhalten},
    {MenuWeiterText, bfWeiter},
}};
inline constexpr std::array<TMenuPunkt, 2> MenGitterUnter{{
    {MenGitEinText, bfGitEin},
    {MenGitAusText, bfGitAus},
}};
inline constexpr std::array<TMenuPunkt, 1> MenuEndeUnter{{
    {MenAufhoerenText, bfAufhoeren},
}};
inline constexpr std::array<TMenuEintrag, 5> MenuLeiste{{
    {MenuNeuText, bfNeu, {}},
    {MenuPauseText, std::nullopt, MenuPauseUnter},
    {MenGitterText, std::nullopt, MenGitterUnter},
    {MenuInfoText, bfInfo, {}},
    {MenuEndeText, std::nullopt, MenuEndeUnter},
}};

// The access keys of one level of the menu tree (the bar, or one submenu),
// given its captions in order: for each caption the index (in UTF-8 bytes)
// of its first letter that no caption before it on the level has, letters
// compared without case; none for a caption whose letters are all taken.
// Letters are a to z and A to Z alone: every keyboard layout types them,
// and their case needs no table. A caption with a key given (Vorgegeben,
// by index; a translation marks it) keeps it, and its letter is taken
// before the others choose.
std::vector<std::optional<std::size_t>>
Zugriffstasten(std::span<const std::string_view> Texte,
               std::span<const std::optional<std::size_t>> Vorgegeben = {});
// The same for the bar's entries and for a submenu's items.
std::vector<std::optional<std::size_t>> Zugriffstasten(std::span<const TMenuEintrag> Leiste);
std::vector<std::optional<std::size_t>> Zugriffstasten(std::span<const TMenuPunkt> Unter);

// The wavelength scroll bar: its range, its line and page steps, the
// position it starts at.
inline constexpr std::int32_t LambdaMin = 100;
inline constexpr std::int32_t LambdaMax = 1000;
inline constexpr std::int32_t LambdaZeile = 1;
inline constexpr std::int32_t LambdaSeite = 100;
inline constexpr std::int32_t LambdaStart = 100;

// The scroll bar's actions; each ends with a notification of the position
// it leaves (saFertig).
enum class TScrollAktion : std::uint8_t {
    saZeileZurueck,
    saZeileVor,
    saSeiteZurueck,
    saSeiteVor,
    saAnfang,
    saEnde,
    saSchieber, // the thumb dragged or released at a position
    saFertig,
};
using enum TScrollAktion;
// The position an action moves the bar to from Position (with the thumb's
// position for saSchieber), held within LambdaMin..LambdaMax: what the
// notification reports.
std::int32_t ScrollZiel(TScrollAktion Aktion, std::int32_t Position, std::int32_t Schieber = 0);

// The animation timer's period.
inline constexpr std::int32_t TickMs = 10;

// The controls as designed, in design pixels: left, top, width, height.
struct TEntwurfsRechteck {
    std::int32_t Left, Top, Width, Height;
};
inline constexpr TEntwurfsRechteck ScrBarLambdaEntwurf{30, 10, 513, 20};
inline constexpr TEntwurfsRechteck MemoInfoEntwurf{69, 69, 385, 346};

// The design's font and density: the font's pixel height scales with the
// screen's density over EntwurfsDichte, the controls with the resulting text
// height over EntwurfsTexthoehe.
inline constexpr std::string_view EntwurfsSchrift = "MS Sans Serif";
inline constexpr std::int32_t EntwurfsSchriftHoehe = 14;
inline constexpr std::int32_t EntwurfsDichte = 120;
inline constexpr std::int32_t EntwurfsTexthoehe = 16;

// The keyboard's mark over the field: a square ring, TastenmarkeGroesse
// logical pixels across with a stroke of TastenmarkeDicke, centred on the
// keyboard's place, in MarkenFarbe (0xRRGGBB, more than 3:1 against the
// field's white, the grid's silver and the entries' red and green). It
// shows while the keyboard works the field and the field has the focus.
inline constexpr std::int32_t TastenmarkeGroesse = 21;
inline constexpr std::int32_t TastenmarkeDicke = 3;
inline constexpr std::uint32_t MarkenFarbe = 0x0b3d91;
// The long press's sign where a finger is held: a ring in MarkenFarbe,
// LangdruckGroesse logical pixels across with a stroke of LangdruckDicke,
// over a fill of the same colour at LangdruckDeckung percent, growing from
// LangdruckAnfang percent of its size to all of it over LangDruckMs.
inline constexpr std::int32_t LangdruckGroesse = 56;
inline constexpr std::int32_t LangdruckDicke = 3;
inline constexpr std::int32_t LangdruckDeckung = 15;
inline constexpr std::int32_t LangdruckAnfang = 20;

// A click on the memo, which hides it: a left press on it and the release of
// the left button, also on it.
inline constexpr bool MemoKlick(bool linksAufMemoGedrueckt, TMouseButton losgelassen,
                                bool aufMemoLosgelassen) {
    return linksAufMemoGedrueckt && losgelassen == mbLeft && aufMemoLosgelassen;
}

} // namespace ifeld
