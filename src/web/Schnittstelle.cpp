// SPDX-License-Identifier: GPL-3.0-or-later
// The calls the page's script makes into the program: one field per page,
// made by ifeld_neu and handed to every call. Each rule's call answers what
// the rule asked for as the bits of TAuftragsBit. Positions and sizes are
// device pixels.

#include "regeln/Regeln.h"
#include "regeln/Texte.h"
#include "web/TWebFeld.h"

#include <emscripten/emscripten.h>

#include <array>
#include <string_view>

using namespace ifeld;

namespace {

TMouseButton Knopf(std::int32_t k) {
    return k == 0 ? mbLeft : k == 2 ? mbRight : mbMiddle;
}

// The page's commands, in the numbering of its script.
enum TBefehl : std::int32_t {
    bfNeu,
    bfAnhalten,
    bfWeiter,
    bfGitEin,
    bfGitAus,
    bfInfo,
    bfAufhoeren,
    bfMemoKlick,
};

// The texts the page shows, in the numbering of its script.
constexpr std::array<std::string_view, 11> Beschriftungen{
    Titel,         MenuNeuText,   MenuPauseText, MenuAnhaltenText, MenuWeiterText,   MenGitterText,
    MenGitEinText, MenGitAusText, MenuInfoText,  MenuEndeText,     MenAufhoerenText,
};

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE TWebFeld* ifeld_neu() {
    return new TWebFeld;
}

EMSCRIPTEN_KEEPALIVE void ifeld_weg(TWebFeld* f) {
    delete f;
}

EMSCRIPTEN_KEEPALIVE void ifeld_groesse(TWebFeld* f, std::int32_t breite, std::int32_t hoehe,
                                        std::int32_t aussenBreite, std::int32_t aussenHoehe) {
    f->Groesse(breite, hoehe, aussenBreite, aussenHoehe);
}

EMSCRIPTEN_KEEPALIVE void ifeld_steuerelemente(TWebFeld* f, std::int32_t sl, std::int32_t st,
                                               std::int32_t sr, std::int32_t sb, std::int32_t ml,
                                               std::int32_t mt, std::int32_t mr, std::int32_t mb) {
    SteuerelementeAnordnen(f->Zustand(), f->Flaeche(), {sl, st, sr, sb}, {ml, mt, mr, mb});
}

EMSCRIPTEN_KEEPALIVE std::int32_t ifeld_aktivierung(TWebFeld* f) {
    return TWebFeld::Kodiert(Aktivierung(f->Zustand()));
}

EMSCRIPTEN_KEEPALIVE std::int32_t ifeld_tick(TWebFeld* f) {
    return TWebFeld::Kodiert(TimerAlfaZaehlerTimer(f->Zustand(), f->Flaeche()));
}

EMSCRIPTEN_KEEPALIVE std::int32_t ifeld_runter(TWebFeld* f, std::int32_t knopf, std::int32_t x,
                                               std::int32_t y) {
    return TWebFeld::Kodiert(FormMouseDown(f->Zustand(), f->Flaeche(), Knopf(knopf), x, y));
}

EMSCRIPTEN_KEEPALIVE std::int32_t ifeld_bewegung(TWebFeld* f, std::int32_t x, std::int32_t y) {
    return TWebFeld::Kodiert(FormMouseMove(f->Zustand(), f->Flaeche(), x, y));
}

EMSCRIPTEN_KEEPALIVE std::int32_t ifeld_hoch(TWebFeld* f, std::int32_t knopf, std::int32_t x,
                                             std::int32_t y) {
    return TWebFeld::Kodiert(FormMouseUp(f->Zustand(), f->Flaeche(), Knopf(knopf), x, y));
}

EMSCRIPTEN_KEEPALIVE std::int32_t ifeld_befehl(TWebFeld* f, std::int32_t befehl) {
    TZustand& z = f->Zustand();
    TBildFlaeche& Form = f->Flaeche();
    switch (befehl) {
    case bfNeu:
        return TWebFeld::Kodiert(MenuNeuClick(z, Form));
    case bfAnhalten:
        return TWebFeld::Kodiert(MenuAnhaltenClick(z, Form));
    case bfWeiter:
        return TWebFeld::Kodiert(WeiterClick(z, Form));
    case bfGitEin:
        return TWebFeld::Kodiert(MenGitEinClick(z));
    case bfGitAus:
        return TWebFeld::Kodiert(MenGitAusClick(z));
    case bfInfo:
        return TWebFeld::Kodiert(MenuInfoClick(z, Form));
    case bfAufhoeren:
        return TWebFeld::Kodiert(MenAufhoerenClick(z));
    case bfMemoKlick:
        return TWebFeld::Kodiert(MemoInfoClick(z, Form));
    default:
        return 0;
    }
}

// Every notification of the scroll bar, with its position after it.
EMSCRIPTEN_KEEPALIVE std::int32_t ifeld_scroll(TWebFeld* f, std::int32_t position) {
    return TWebFeld::Kodiert(ScrBarLambdaScroll(f->Zustand(), f->Flaeche(), position));
}

// The number of rectangles to put; ifeld_rechtecke holds them as left, top,
// right, bottom.
EMSCRIPTEN_KEEPALIVE std::int32_t ifeld_darstellen(TWebFeld* f) {
    return static_cast<std::int32_t>(f->Darstellen().size());
}

// The script reads each as four 32-bit integers.
static_assert(sizeof(TRect) == 4 * sizeof(std::int32_t));

EMSCRIPTEN_KEEPALIVE const TRect* ifeld_rechtecke(TWebFeld* f) {
    return f->Rechtecke().data();
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t* ifeld_rgba(TWebFeld* f) {
    return f->Rgba();
}

EMSCRIPTEN_KEEPALIVE std::int32_t ifeld_timer_an(TWebFeld* f) {
    return f->Zustand().TimerAlfaZaehler.Enabled ? 1 : 0;
}

// Texts as UTF-8 with a closing zero: 0..10 the title and the menu's
// captions, 11 the full-table message, 12.. the help memo's lines; null past
// the last.
EMSCRIPTEN_KEEPALIVE const char* ifeld_text(TWebFeld* f, std::int32_t i) {
    // The literals behind these views end with a zero.
    if (i >= 0 && i < static_cast<std::int32_t>(Beschriftungen.size()))
        return Beschriftungen[static_cast<std::size_t>(i)].data();
    if (i == 11) return f->Meldungstext().c_str();
    const std::int32_t zeile = i - 12;
    if (zeile >= 0 && zeile < static_cast<std::int32_t>(HilfeText.size()))
        return HilfeText[static_cast<std::size_t>(zeile)].data();
    return nullptr;
}

} // extern "C"
