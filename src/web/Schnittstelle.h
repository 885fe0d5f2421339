// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calls the page's script makes into the program (Schnittstelle.cpp
// says what each does). Declared for the native tests that drive them; the
// script finds them as the module's exports.

#include "raster/TCanvas.h"

#include <cstdint>

extern "C" {
std::int32_t ifeld_neu();
void ifeld_weg(std::int32_t f);
void ifeld_groesse(std::int32_t f, std::int32_t breite, std::int32_t hoehe,
                   std::int32_t aussenBreite, std::int32_t aussenHoehe);
void ifeld_steuerelemente(std::int32_t f, std::int32_t sl, std::int32_t st, std::int32_t sr,
                          std::int32_t sb, std::int32_t ml, std::int32_t mt, std::int32_t mr,
                          std::int32_t mb);
std::int32_t ifeld_aktivierung(std::int32_t f);
std::int32_t ifeld_tick(std::int32_t f);
std::int32_t ifeld_runter(std::int32_t f, std::int32_t knopf, std::int32_t x, std::int32_t y);
std::int32_t ifeld_bewegung(std::int32_t f, std::int32_t x, std::int32_t y);
std::int32_t ifeld_hoch(std::int32_t f, std::int32_t knopf, std::int32_t x, std::int32_t y);
std::int32_t ifeld_befehl(std::int32_t f, std::int32_t befehl);
std::int32_t ifeld_scroll(std::int32_t f, std::int32_t position);
std::int32_t ifeld_darstellen(std::int32_t f);
const ifeld::TRect* ifeld_rechtecke(std::int32_t f);
const std::uint8_t* ifeld_rgba(std::int32_t f);
const char* ifeld_beschreibung(std::int32_t f);
std::int32_t ifeld_scrollziel(std::int32_t aktion, std::int32_t position, std::int32_t schieber);
std::int32_t ifeld_memoklick(std::int32_t linksGedrueckt, std::int32_t knopf, std::int32_t drauf);
std::int32_t ifeld_taste(std::int32_t f, std::int32_t taste, std::int32_t umschalt);
std::int32_t ifeld_finger_runter(std::int32_t f, std::int32_t id, std::int32_t x, std::int32_t y,
                                 std::int32_t schwelle);
std::int32_t ifeld_finger_bewegung(std::int32_t f, std::int32_t id, std::int32_t x, std::int32_t y);
std::int32_t ifeld_finger_hoch(std::int32_t f, std::int32_t id, std::int32_t x, std::int32_t y);
std::int32_t ifeld_finger_abbruch(std::int32_t f, std::int32_t id);
std::int32_t ifeld_finger_lang(std::int32_t f, std::int32_t id);
std::int32_t ifeld_langdruck(std::int32_t f);
std::int32_t ifeld_tastaturzeiger_x(std::int32_t f);
std::int32_t ifeld_tastaturzeiger_y(std::int32_t f);
const char* ifeld_beschreibung_feld(std::int32_t f);
const char* ifeld_ansage(std::int32_t f);
}
