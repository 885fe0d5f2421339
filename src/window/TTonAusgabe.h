// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's tone: the session's numbers (TKlang) as a sine on the
// default sound device, through Qt Multimedia's QAudioSink, which pulls
// its samples from a TTon. Every change ramps (TTon), so nothing clicks;
// the device is opened at the first tone and paused once a fade is done.

#include "sitzung/TTon.h"

#include <QObject>

#include <memory>

class QAudioSink;
class QIODevice;
class QTimer;

class TTonAusgabe : public QObject {
    Q_OBJECT
public:
    explicit TTonAusgabe(QObject* parent = nullptr);
    ~TTonAusgabe() override;

    // Sounds k from now on, opening the device if it is not open; false
    // when there is no device that takes the tone.
    bool Klang(const ifeld::TKlang& k);
    // Fades the tone out (the tone off, the window hidden or closed).
    void Ausblenden();

    // The loudness the samples have reached, for tests.
    double Amplitude() const;

private:
    bool Oeffnen();
    std::unique_ptr<ifeld::TTon> ton_;
    QIODevice* quelle_ = nullptr;
    QAudioSink* sink_ = nullptr;
    QTimer* pause_ = nullptr; // pauses the device once a fade is done
};
