// SPDX-License-Identifier: GPL-3.0-or-later
#include "sitzung/TTon.h"

#include "regeln/Vorlesen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ifeld {

// Lambda below 1 is answered with silence before the division; 500 gives 176 Hz.
TKlang KlangBei(const TZustand& z, TPoint Ort) {
    if (!z.Bilder.Angelegt() || z.Lambda < 1) return {};
    return {ResultierendeBei(z, Ort), KlangFaktor / z.Lambda};
}

TTon::TTon(double abtastrate) : abtastrate_(abtastrate > 0 ? abtastrate : 48000) {}

void TTon::Fuellen(std::span<float> block) {
    // The largest change per sample: 1/960 at 48000 samples per second.
    const double schritt = 1.0 / (RampeSekunden * abtastrate_);
    // A target without a pitch keeps the last one, so a fade to silence still sounds at it.
    if (ziel_.Frequenz > 0) frequenz_ = ziel_.Frequenz;
    const double drehung = frequenz_ / abtastrate_;
    for (float& s : block) {
        amplitude_ = ziel_.Amplitude > amplitude_ ? std::min(ziel_.Amplitude, amplitude_ + schritt)
                                                  : std::max(ziel_.Amplitude, amplitude_ - schritt);
        s = static_cast<float>(amplitude_ * std::sin(2 * std::numbers::pi * phase_));
        phase_ += drehung;
        // Keeps only the fraction of a turn, so the phase stays precise however long the tone
        // runs.
        phase_ -= std::floor(phase_);
    }
}

} // namespace ifeld
