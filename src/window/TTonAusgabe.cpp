// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/TTonAusgabe.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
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
    TTonQuelle(TTon& ton, QObject* parent) : QIODevice(parent), ton_(ton) {}
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return 1 << 20; }

protected:
    qint64 readData(char* data, qint64 maxlen) override {
        const auto n = static_cast<std::size_t>(maxlen) / sizeof(float);
        block_.resize(n);
        ton_.Fuellen(block_);
        // The sink's buffer need not be aligned for floats.
        std::memcpy(data, block_.data(), n * sizeof(float));
        return static_cast<qint64>(n * sizeof(float));
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    TTon& ton_;
    std::vector<float> block_;
};

// The sink's buffer: short enough that the tone follows a move within 50
// ms, long enough not to run dry.
constexpr double PufferSekunden = 0.03;

} // namespace

TTonAusgabe::TTonAusgabe(QObject* parent) : QObject(parent), pause_(new QTimer(this)) {
    pause_->setSingleShot(true);
    // Twice the ramp and the buffer: the fade has been heard by then.
    pause_->setInterval(static_cast<int>(2000 * (TTon::RampeSekunden + PufferSekunden)));
    connect(pause_, &QTimer::timeout, this, [this] {
        if (sink_ && ton_->Amplitude() == 0) sink_->suspend();
    });
}

TTonAusgabe::~TTonAusgabe() {
    if (sink_) sink_->stop();
}

bool TTonAusgabe::Oeffnen() {
    const QAudioDevice geraet = QMediaDevices::defaultAudioOutput();
    if (geraet.isNull()) return false;
    QAudioFormat format = geraet.preferredFormat();
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Float);
    if (!geraet.isFormatSupported(format)) return false;
    ton_ = std::make_unique<TTon>(format.sampleRate());
    quelle_ = new TTonQuelle(*ton_, this);
    quelle_->open(QIODevice::ReadOnly);
    sink_ = new QAudioSink(geraet, format, this);
    sink_->setBufferSize(format.bytesForDuration(static_cast<qint64>(PufferSekunden * 1e6)));
    sink_->start(quelle_);
    if (sink_->error() != QAudio::NoError) {
        delete sink_;
        sink_ = nullptr;
        return false;
    }
    return true;
}

bool TTonAusgabe::Klang(const TKlang& k) {
    if (!sink_ && !Oeffnen()) return false;
    ton_->Klang(k);
    pause_->stop();
    if (sink_->state() == QAudio::SuspendedState) sink_->resume();
    return true;
}

void TTonAusgabe::Ausblenden() {
    if (!sink_) return;
    ton_->Ausblenden();
    pause_->start();
}

double TTonAusgabe::Amplitude() const {
    return ton_ ? ton_->Amplitude() : 0;
}
