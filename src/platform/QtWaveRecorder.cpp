#include "QtWaveRecorder.h"

#include <QAudioSink>
#include <QAudioSource>
#include <QFile>
#include <QMediaDevices>
#include <algorithm>

namespace lumeport {

namespace {

// A recorder whose template cannot be read still records: speech quality, mono.
constexpr WaveFormat kFallbackFormat{22050, 1, WaveSampleFormat::Int16};

// Takes are a sentence or two long; a file far longer is none of ours.
constexpr qint64 kLongestPlayedFile = 64 << 20;

QAudioFormat audioFormat(const WaveFormat& wave) {
    static constexpr QAudioFormat::SampleFormat samples[] = {
        QAudioFormat::UInt8, QAudioFormat::Int16, QAudioFormat::Int32, QAudioFormat::Float};
    QAudioFormat format;
    format.setSampleRate(wave.sampleRate);
    format.setChannelCount(wave.channels);
    format.setSampleFormat(samples[static_cast<int>(wave.sample)]);
    return format;
}

} // namespace

QtWaveRecorder::QtWaveRecorder()
    : wave_(kFallbackFormat)
    , format_(audioFormat(kFallbackFormat)) {}

QtWaveRecorder::~QtWaveRecorder() {
    Close();
}

void QtWaveRecorder::Close() {
    Stop();
    source_.reset();
    sink_.reset();
    recording_.clear();
}

void QtWaveRecorder::Open(const QString& templatePath) {
    QFile file(templatePath);
    // A template is a header and maybe a little sound; its format chunk may follow others.
    const QByteArray wave = file.open(QIODevice::ReadOnly) ? file.read(1 << 20) : QByteArray();
    wave_ = WaveFileFormat(wave).value_or(kFallbackFormat);
    format_ = audioFormat(wave_);
}

// The device is read as it fills (the pull mode): the sound library hands over what it has
// whenever it has some, and Stop takes the rest.
void QtWaveRecorder::Record() {
    Stop();
    recording_.clear();
    source_ = std::make_unique<QAudioSource>(QMediaDevices::defaultAudioInput(), format_);
    microphone_ = source_->start();
    if (!microphone_) return;
    QObject::connect(microphone_, &QIODevice::readyRead, source_.get(), [this] { takeRecorded(); });
}

void QtWaveRecorder::takeRecorded() {
    if (microphone_) recording_ += microphone_->readAll();
}

void QtWaveRecorder::Stop() {
    takeRecorded();
    microphone_ = nullptr;
    if (source_) source_->stop();
    if (sink_) sink_->stop();
    playBuffer_.close();
}

void QtWaveRecorder::PlayFromStart() {
    play(recording_, wave_);
}

void QtWaveRecorder::PlayFile(const QString& path) {
    QFile file(path);
    const QByteArray bytes =
        file.open(QIODevice::ReadOnly) ? file.read(kLongestPlayedFile) : QByteArray();
    const std::optional<WaveSound> sound = ReadWaveSound(bytes);
    play(sound ? sound->samples.toByteArray() : QByteArray(), sound ? sound->format : wave_);
}

void QtWaveRecorder::play(const QByteArray& samples, const WaveFormat& format) {
    if (sink_) sink_->stop();
    playBuffer_.close();
    playBuffer_.setData(samples);
    playBuffer_.open(QIODevice::ReadOnly);
    playingSeconds_ = double(samples.size()) / (WaveFrameBytes(format) * format.sampleRate);
    sink_ = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), audioFormat(format));
    sink_->start(&playBuffer_);
}

bool QtWaveRecorder::IsRecording() const {
    return source_ && source_->state() != QAudio::StoppedState;
}

QByteArray QtWaveRecorder::RecordingAsWave() const {
    return recording_.isEmpty() ? QByteArray() : WaveFileBytes(wave_, recording_);
}

// Until the buffer runs dry and the device has played out what it was handed.
bool QtWaveRecorder::IsPlaying() const {
    return sink_ && sink_->state() == QAudio::ActiveState;
}

double QtWaveRecorder::PlayedSeconds() const {
    return sink_ ? std::min(sink_->processedUSecs() / 1e6, playingSeconds_) : 0;
}

qint64 QtWaveRecorder::playedBytes() const {
    return playBuffer_.isOpen() ? playBuffer_.pos() : playBuffer_.size();
}

} // namespace lumeport
