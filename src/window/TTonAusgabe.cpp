// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/TTonAusgabe.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <vector>

using ifeld::TKlang;
using ifeld::TTon;

namespace {

// The sink's buffer: short enough that the tone follows a move within 50
// ms, and topped up every FuellTakt, so that it holds more than 20 ms even
// when the sound thread wakes late.
constexpr double PufferSekunden = 0.03;
constexpr auto FuellTakt = std::chrono::milliseconds(5);

} // namespace

TTonAusgabe::TTonAusgabe(QObject* parent)
    : QObject(parent), faden_(new QThread(this)), geraetSeite_(new QObject),
      pause_(new QTimer(this)) {
    // Built here, started and stopped in the sound thread.
    fuellen_ = new QTimer(geraetSeite_);
    fuellen_->setTimerType(Qt::PreciseTimer);
    fuellen_->setInterval(FuellTakt);
    connect(fuellen_, &QTimer::timeout, geraetSeite_, [this] { Nachfuellen(); });
    geraetSeite_->moveToThread(faden_);
    faden_->start();
    pause_->setSingleShot(true);
    // Twice the ramp and the buffer: the fade has been heard by then.
    pause_->setInterval(static_cast<int>(2000 * (TTon::RampeSekunden + PufferSekunden)));
    connect(pause_, &QTimer::timeout, this, [this] {
        if (!sink_ || Amplitude() != 0) return;
        ImFaden([this] {
            fuellen_->stop();
            sink_->suspend();
        });
        pausiert_ = true;
    });
}

TTonAusgabe::~TTonAusgabe() {
    ImFaden([this] { delete geraetSeite_; });
    faden_->quit();
    faden_->wait();
}

template <class F> void TTonAusgabe::ImFaden(F f) {
    QMetaObject::invokeMethod(geraetSeite_, f, Qt::BlockingQueuedConnection);
}

bool TTonAusgabe::Oeffnen() {
    const QAudioDevice geraet = QMediaDevices::defaultAudioOutput();
    if (geraet.isNull()) return false;
    QAudioFormat format = geraet.preferredFormat();
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Float);
    if (!geraet.isFormatSupported(format)) return false;
    ton_ = std::make_unique<TTon>(format.sampleRate());
    bool offen = false;
    ImFaden([&] {
        sink_ = new QAudioSink(geraet, format, geraetSeite_);
        sink_->setBufferSize(format.bytesForDuration(static_cast<qint64>(PufferSekunden * 1e6)));
        // Pushed, not pulled: Qt pulls a fixed 20 ms a time, and only once
        // that much is free, which leaves a 30 ms buffer all but empty.
        ziel_ = sink_->start();
        offen = ziel_ && sink_->error() == QAudio::NoError;
        if (!offen) {
            delete sink_;
            sink_ = nullptr;
            ziel_ = nullptr;
            return;
        }
        Nachfuellen();
        fuellen_->start();
    });
    return offen;
}

bool TTonAusgabe::Klang(const TKlang& k) {
    if (!sink_ && !Oeffnen()) return false;
    {
        const std::lock_guard<std::mutex> gesperrt(sperre_);
        ton_->Klang(k);
    }
    pause_->stop();
    if (pausiert_)
        ImFaden([this] {
            sink_->resume();
            Nachfuellen();
            fuellen_->start();
        });
    pausiert_ = false;
    return true;
}

void TTonAusgabe::Ausblenden() {
    // A paused device is silent already.
    if (!sink_ || pausiert_) return;
    {
        const std::lock_guard<std::mutex> gesperrt(sperre_);
        ton_->Ausblenden();
    }
    // Called again while fading (every view change), the pause stays due
    // when the first fade is done.
    if (!pause_->isActive()) pause_->start();
}

void TTonAusgabe::Nachfuellen() {
    const auto n = static_cast<std::size_t>(sink_->bytesFree()) / sizeof(float);
    if (n == 0) return;
    block_.resize(n);
    {
        const std::lock_guard<std::mutex> gesperrt(sperre_);
        ton_->Fuellen(block_);
    }
    ziel_->write(reinterpret_cast<const char*>(block_.data()),
                 static_cast<qint64>(n * sizeof(float)));
}

double TTonAusgabe::Amplitude() const {
    const std::lock_guard<std::mutex> gesperrt(sperre_);
    return ton_ ? ton_->Amplitude() : 0;
}
