// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tone that lets the interference be heard: a sine whose loudness is
// the resultant at a place and whose pitch follows the wavelength. KlangBei
// gives the numbers at a place; TTon turns them into samples for a sound
// device, ramping every change so that nothing clicks.

#include "basis/Grundtypen.h"
#include "regeln/TZustand.h"

#include <cstdint>
#include <span>

namespace ifeld {

// Loudness from 0 (the waves cancel, or there is no source) to 1 (they all
// add), and pitch in Hz.
struct TKlang {
    double Amplitude = 0;
    double Frequenz = 0;
    friend bool operator==(const TKlang&, const TKlang&) = default;
};

// The pitch of a wavelength: a shorter wave sounds higher, KlangFaktor /
// Lambda Hz (880 Hz at 100, 88 Hz at 1000).
inline constexpr double KlangFaktor = 88000;

// The tone at place Ort: the length of the sum of one unit phasor per
// source, each turned back by the lag a target there gets from it, over
// the number of sources; the pitch of Lambda. Silent before the table is
// set up.
TKlang KlangBei(const TZustand& z, TPoint Ort);

class TTon {
public:
    // Samples at abtastrate per second, silent at first.
    explicit TTon(double abtastrate);

    // The tone to sound from now on: its loudness ramps there, its pitch
    // changes at once with the phase kept, so that neither clicks.
    void Klang(const TKlang& k) { ziel_ = k; }
    // Fades the tone out (leaving the field, hiding the window, the end).
    void Ausblenden() { ziel_.Amplitude = 0; }
    // The next samples, each within -1..1.
    void Fuellen(std::span<float> block);

    // The loudness moves by at most its whole range in RampeSekunden.
    static constexpr double RampeSekunden = 0.02;

    double Amplitude() const { return amplitude_; }

private:
    double abtastrate_;
    TKlang ziel_;
    double amplitude_ = 0;
    double frequenz_ = 0;
    double phase_ = 0; // in turns, 0..1
};

} // namespace ifeld
