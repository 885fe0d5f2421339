// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/TTonAusgabe.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>

#include <cstring>
#include <vector>

using ifeld::TKlang;
using ifeld::TTon;

namespace {

// The samples as the sink reads them: an endless stream of floats from the
// tone, as many as it asks for.
class TTonQuelle : public QIODevice {
public:
    TTonQuelle(TTon& ton, std::mutex& sperre, QObject* parent)
        : QIODevice(parent), ton_(ton), sperre_(sperre) {}
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return 1 << 20; }

protected:
    qint64 readData(char* data, qint64 maxlen) override {
        const auto n = static_cast<std::size_t>(maxlen) / sizeof(float);
        block_.resize(n);
        {
            const std::lock_guard<std::mutex> gesperrt(sperre_);
            ton_.Fuellen(block_);
        }
        // The sink's buffer need not be aligned for floats.
        std::memcpy(data, block_.data(), n * sizeof(float));
        return static_cast<qint64>(n * sizeof(float));
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    TTon& ton_;
    std::mutex& sperre_;
    std::vector<float> block_;
};

// The sink's buffer: short enough that the tone follows a move within 50
// ms, long enough not to run dry.
constexpr double PufferSekunden = 0.03;

} // namespace

TTonAusgabe::TTonAusgabe(QObject* parent)
    : QObject(parent), faden_(new QThread(this)), geraetSeite_(new QObject),
      pause_(new QTimer(this)) {
    geraetSeite_->moveToThread(faden_);
    faden_->start();
    pause_->setSingleShot(true);
    // Twice the ramp and the buffer: the fade has been heard by then.
    pause_->setInterval(static_cast<int>(2000 * (TTon::RampeSekunden + PufferSekunden)));
    connect(pause_, &QTimer::timeout, this, [this] {
        if (!sink_ || Amplitude() != 0) return;
        ImFaden([this] { sink_->suspend(); });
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
        quelle_ = new TTonQuelle(*ton_, sperre_, geraetSeite_);
        quelle_->open(QIODevice::ReadOnly);
        sink_ = new QAudioSink(geraet, format, geraetSeite_);
        sink_->setBufferSize(format.bytesForDuration(static_cast<qint64>(PufferSekunden * 1e6)));
        sink_->start(quelle_);
        offen = sink_->error() == QAudio::NoError;
        if (!offen) {
            delete sink_;
            sink_ = nullptr;
        }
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
    if (pausiert_) ImFaden([this] { sink_->resume(); });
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

double TTonAusgabe::Amplitude() const {
    const std::lock_guard<std::mutex> gesperrt(sperre_);
    return ton_ ? ton_->Amplitude() : 0;
}
