// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's tone: the session's numbers (TKlang) as a sine on the
// default sound device, through Qt Multimedia's QAudioSink, into which a
// timer pushes a TTon's samples. Every change ramps (TTon), so nothing
// clicks; the device is opened at the first tone and paused once a fade is
// done. The sink and its timer run in a thread of their own: a window busy
// drawing would leave it without samples, and the tone would drop out.

#include "sitzung/TTon.h"

#include <QObject>

#include <memory>
#include <mutex>
#include <vector>

class QAudioSink;
class QIODevice;
class QThread;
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
    // Fills what the sink's buffer has free; in the sink's thread.
    void Nachfuellen();
    // Runs f in the sink's thread and waits for it.
    template <class F> void ImFaden(F f);
    QThread* faden_;
    QObject* geraetSeite_; // lives in faden_: the sink's and its source's parent
    std::unique_ptr<ifeld::TTon> ton_;
    // The tone is set here and read by the sink's thread.
    mutable std::mutex sperre_;
    QAudioSink* sink_ = nullptr;
    QIODevice* ziel_ = nullptr; // the sink's own, where the samples go
    QTimer* fuellen_;           // tops the sink up; in the sink's thread
    std::vector<float> block_;
    QTimer* pause_ = nullptr; // pauses the device once a fade is done
    bool pausiert_ = false;
};
