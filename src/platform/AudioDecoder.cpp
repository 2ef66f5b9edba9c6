#include "AudioDecoder.h"

#include "FfmpegHandles.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <limits>

namespace lumeport {

namespace {

using ffmpeg::errorText;
using ffmpeg::failure;

// Sound decoded from this far before the stretch and dropped fills the decoder's memory of
// what came before: an MP3 frame's data may begin up to 511 bytes back in the frames before
// it, which in a quiet passage at the lowest bitrate is half a second of sound, and a decoder
// started inside that stretch decodes the next loud frame from the wrong bytes.
constexpr double kPrerollSeconds = 1.0;

// A stream that starts later than this after the stretch has a clock of its own; its sound is
// taken from its first sample rather than padded with that much silence.
constexpr double kMaxLeadingSilence = 5.0;

constexpr std::int64_t kNoEnd = std::numeric_limits<std::int64_t>::max() / 4;

// How far before the end the duration is read from, in files whose timestamps are trusted.
constexpr double kTailSeconds = 10.0;

struct OpenedMedia {
    ffmpeg::Input input;
    AVStream* audio = nullptr;
    QString error;
};

AVStream* firstAudioStream(AVFormatContext* input) {
    for (unsigned i = 0; i < input->nb_streams; ++i)
        if (input->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) return input->streams[i];
    return nullptr;
}

OpenedMedia openMedia(const QString& path) {
    AVFormatContext* raw = nullptr;
    ffmpeg::QuietenLibraryLog();
    const QByteArray name = QFile::encodeName(path);
    int error = avformat_open_input(&raw, name.constData(), nullptr, nullptr);
    if (error < 0) return {nullptr, nullptr, failure("Cannot open", path, errorText(error))};
    ffmpeg::Input input(raw);
    error = avformat_find_stream_info(raw, nullptr);
    if (error < 0) return {nullptr, nullptr, failure("Cannot read", path, errorText(error))};
    AVStream* audio = firstAudioStream(raw);
    if (!audio) return {nullptr, nullptr, failure("No sound in", path, "no audio stream")};
    // Only the sound is read: the demuxer skips the other streams' packets.
    for (unsigned i = 0; i < raw->nb_streams; ++i)
        if (raw->streams[i] != audio) raw->streams[i]->discard = AVDISCARD_ALL;
    return {std::move(input), audio, {}};
}

// Seconds from the start of the file, as the player counts them: from the earliest start of
// any stream, not from zero of the container's clock.
double originSeconds(const AVFormatContext* input, const AVStream* audio) {
    if (input->start_time != AV_NOPTS_VALUE) return double(input->start_time) / AV_TIME_BASE;
    if (audio->start_time != AV_NOPTS_VALUE) return audio->start_time * av_q2d(audio->time_base);
    return 0.0;
}

double secondsOf(std::int64_t timestamp, const AVStream* audio) {
    return timestamp * av_q2d(audio->time_base);
}

std::int64_t timestampOf(double seconds, const AVStream* audio) {
    return std::llround(seconds / av_q2d(audio->time_base));
}

// Decodes one stream to mono float at one rate and keeps the samples of one stretch. The
// media time of every sample follows from the first decoded frame's timestamp and the count
// of samples since, so the stretch is cut to the sample.
class StretchDecoder {
public:
    StretchDecoder(const QString& path, OpenedMedia& media, int sampleRate, double start,
                   double end)
        : path_(path)
        , input_(media.input.get())
        , audio_(media.audio)
        , origin_(originSeconds(input_, audio_))
        , sampleRate_(sampleRate > 0 ? sampleRate : audio_->codecpar->sample_rate)
        , start_(start)
        , end_(end) {}

    QString open();
    // Moves the demuxer to just before the stretch. False when it cannot, or when it lands
    // where the stretch would be decoded short; decoding then starts from the file's start.
    bool seekNearStart();
    QString run(const std::atomic_bool* cancel);
    // Whether the first frame decoded after a seek came after the stretch's start.
    bool landedLate() const { return landedLate_; }
    DecodedAudio take() { return {sampleRate_, std::move(kept_)}; }

private:
    QString decodePacket(const AVPacket* packet);
    QString takeFrame(const AVFrame& frame);
    QString openResampler(const AVFrame& frame);
    QString flushResampler();
    void keep(const float* samples, int count);
    bool done() const { return reachedEnd_ || landedLate_; }

    QString path_;
    AVFormatContext* input_;
    AVStream* audio_;
    double origin_;
    int sampleRate_;
    double start_;
    double end_;
    ffmpeg::Codec codec_;
    ffmpeg::Resampler resampler_;
    ffmpeg::Frame frame_{av_frame_alloc()};
    bool seeked_ = false;
    bool landedLate_ = false;
    bool reachedEnd_ = false;
    std::optional<double> firstTime_; // media time of the first resampled sample
    std::int64_t produced_ = 0;       // resampled samples since then
    std::vector<float> converted_;
    std::vector<float> kept_;
};

QString StretchDecoder::open() {
    const AVCodec* decoder = avcodec_find_decoder(audio_->codecpar->codec_id);
    if (!decoder) return failure("Cannot decode", path_, "no decoder for its sound");
    codec_.reset(avcodec_alloc_context3(decoder));
    if (!codec_) return failure("Cannot decode", path_, errorText(AVERROR(ENOMEM)));
    int error = avcodec_parameters_to_context(codec_.get(), audio_->codecpar);
    if (error >= 0) {
        codec_->pkt_timebase = audio_->time_base;
        error = avcodec_open2(codec_.get(), decoder, nullptr);
    }
    if (error < 0) return failure("Cannot decode", path_, errorText(error));
    if (!frame_) return failure("Cannot decode", path_, errorText(AVERROR(ENOMEM)));
    return {};
}

// Left to itself, the MP3 demuxer (with no fast seek asked for) finds a time by reading the
// packets before it, so the timestamps after the seek are the ones playback from the start
// gives; other containers seek by their own exact indexes.
bool StretchDecoder::seekNearStart() {
    const double target = start_ - kPrerollSeconds;
    if (target <= 0) return true;
    seeked_ = true;
    const std::int64_t timestamp = timestampOf(target + origin_, audio_);
    return av_seek_frame(input_, audio_->index, timestamp, AVSEEK_FLAG_BACKWARD) >= 0;
}

QString StretchDecoder::run(const std::atomic_bool* cancel) {
    ffmpeg::Packet packet(av_packet_alloc());
    if (!packet) return failure("Cannot decode", path_, errorText(AVERROR(ENOMEM)));
    while (!done()) {
        if (cancel && cancel->load()) return failure("Stopped decoding", path_, "cancelled");
        const int error = av_read_frame(input_, packet.get());
        if (error == AVERROR_EOF) break;
        if (error < 0) return failure("Cannot read", path_, errorText(error));
        QString problem;
        if (packet->stream_index == audio_->index) problem = decodePacket(packet.get());
        av_packet_unref(packet.get());
        if (!problem.isEmpty()) return problem;
    }
    if (done()) return {};
    if (QString problem = decodePacket(nullptr); !problem.isEmpty()) return problem;
    return flushResampler();
}

// The resampler holds back a few samples for its filter until told the sound has ended.
QString StretchDecoder::flushResampler() {
    if (!resampler_ || done()) return {};
    const int room = swr_get_out_samples(resampler_.get(), 0);
    converted_.resize(std::max(room, 0));
    auto* out = reinterpret_cast<std::uint8_t*>(converted_.data());
    const int made = swr_convert(resampler_.get(), &out, room, nullptr, 0);
    if (made < 0) return failure("Cannot convert the sound of", path_, errorText(made));
    keep(converted_.data(), made);
    return {};
}

QString StretchDecoder::decodePacket(const AVPacket* packet) {
    const int sent = avcodec_send_packet(codec_.get(), packet);
    // A damaged packet is skipped, as a player skips it.
    if (sent < 0 && sent != AVERROR(EAGAIN) && sent != AVERROR_EOF && packet) return {};
    while (!done()) {
        const int received = avcodec_receive_frame(codec_.get(), frame_.get());
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) return {};
        if (received < 0) return failure("Cannot decode", path_, errorText(received));
        const QString problem = takeFrame(*frame_);
        av_frame_unref(frame_.get());
        if (!problem.isEmpty()) return problem;
    }
    return {};
}

QString StretchDecoder::takeFrame(const AVFrame& frame) {
    if (!resampler_) {
        if (QString problem = openResampler(frame); !problem.isEmpty()) return problem;
        const std::int64_t pts = frame.best_effort_timestamp;
        firstTime_ = pts == AV_NOPTS_VALUE ? 0.0 : secondsOf(pts, audio_) - origin_;
        if (seeked_ && (pts == AV_NOPTS_VALUE || *firstTime_ > start_)) {
            landedLate_ = true;
            return {};
        }
    }
    const int room = swr_get_out_samples(resampler_.get(), frame.nb_samples);
    converted_.resize(std::max(room, 0));
    auto* out = reinterpret_cast<std::uint8_t*>(converted_.data());
    const int made =
        swr_convert(resampler_.get(), &out, room,
                    const_cast<const std::uint8_t**>(frame.extended_data), frame.nb_samples);
    if (made < 0) return failure("Cannot convert the sound of", path_, errorText(made));
    keep(converted_.data(), made);
    return {};
}

QString StretchDecoder::openResampler(const AVFrame& frame) {
    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    // FFmpeg's signature lacks the const; the layout is only read.
    auto* layout = const_cast<AVChannelLayout*>(&frame.ch_layout);
    SwrContext* raw = nullptr;
    int error = swr_alloc_set_opts2(&raw, &mono, AV_SAMPLE_FMT_FLT, sampleRate_, layout,
                                    AVSampleFormat(frame.format), frame.sample_rate, 0, nullptr);
    resampler_.reset(raw);
    if (error >= 0) {
        // Mixing down never leaves -1..1: the matrix is scaled so full channels stay full.
        av_opt_set_double(raw, "rematrix_maxval", 1.0, 0);
        error = swr_init(raw);
    }
    if (error < 0) return failure("Cannot convert the sound of", path_, errorText(error));
    return {};
}

void StretchDecoder::keep(const float* samples, int count) {
    // Counted in samples from the start of the file, as the whole file decoded would count
    // them, so that a stretch starts on the sample a decoding from the start gives there.
    const double rate = sampleRate_;
    const std::int64_t batch = std::llround(*firstTime_ * rate) + produced_;
    const std::int64_t from = std::llround(start_ * rate) - batch;
    const std::int64_t to = std::isfinite(end_) ? std::llround(end_ * rate) - batch : kNoEnd;
    if (produced_ == 0 && from < 0 && *firstTime_ - start_ < kMaxLeadingSilence) {
        // The sound begins after the stretch does: silence until it begins, as it plays.
        kept_.assign(std::size_t(std::min(-from, to - from)), 0.0f);
    }
    const auto first = std::clamp<std::int64_t>(from, 0, count);
    const auto last = std::clamp<std::int64_t>(to, 0, count);
    if (last > first) kept_.insert(kept_.end(), samples + first, samples + last);
    produced_ += count;
    if (to <= count) reachedEnd_ = true;
}

AudioDecodeResult decodeOnce(const QString& path, double start, double end, int sampleRate,
                             bool seek, const std::atomic_bool* cancel, bool* landedLate) {
    OpenedMedia media = openMedia(path);
    if (!media.input) return {false, media.error, {}};
    StretchDecoder decoder(path, media, sampleRate, start, end);
    if (QString problem = decoder.open(); !problem.isEmpty()) return {false, problem, {}};
    if (seek && !decoder.seekNearStart()) {
        *landedLate = true;
        return {};
    }
    if (QString problem = decoder.run(cancel); !problem.isEmpty()) return {false, problem, {}};
    *landedLate = decoder.landedLate();
    return {true, {}, decoder.take()};
}

// The end of the last audio packet from where the demuxer stands to the end of the file, in
// seconds of the file; `position` is where the first packet begins when it carries no time.
std::optional<double> lastPacketEnd(AVFormatContext* input, const AVStream* audio,
                                    std::int64_t position) {
    ffmpeg::Packet packet(av_packet_alloc());
    if (!packet) return std::nullopt;
    std::optional<std::int64_t> end;
    while (av_read_frame(input, packet.get()) >= 0) {
        if (packet->stream_index == audio->index) {
            if (packet->pts != AV_NOPTS_VALUE)
                position = packet->pts;
            else if (packet->dts != AV_NOPTS_VALUE)
                position = packet->dts;
            if (position != AV_NOPTS_VALUE) {
                position += packet->duration;
                end = std::max(end.value_or(position), position);
            }
        }
        av_packet_unref(packet.get());
    }
    if (!end) return std::nullopt;
    return secondsOf(*end, audio) - originSeconds(input, audio);
}

// Where the container's clock can be trusted, the last seconds of the file tell its length.
std::optional<double> durationFromTheTail(OpenedMedia& media) {
    AVFormatContext* input = media.input.get();
    const double origin = originSeconds(input, media.audio);
    const double tail = std::max(0.0, double(input->duration) / AV_TIME_BASE - kTailSeconds);
    if (av_seek_frame(input, media.audio->index, timestampOf(origin + tail, media.audio),
                      AVSEEK_FLAG_BACKWARD) < 0)
        return std::nullopt;
    return lastPacketEnd(input, media.audio, AV_NOPTS_VALUE);
}

bool trustsItsClock(const AVFormatContext* input) {
    return input->duration != AV_NOPTS_VALUE &&
           input->duration_estimation_method != AVFMT_DURATION_FROM_BITRATE;
}

} // namespace

std::optional<double> MeasureMediaDuration(const QString& path) {
    OpenedMedia media = openMedia(path);
    if (!media.input) return std::nullopt;
    if (trustsItsClock(media.input.get())) {
        if (std::optional<double> seconds = durationFromTheTail(media)) return seconds;
        media = openMedia(path); // back to the top for the long way
        if (!media.input) return std::nullopt;
    }
    // Every packet from the start: a guess from the bitrate is never taken for the length.
    const AVStream* audio = media.audio;
    return lastPacketEnd(media.input.get(), audio,
                         audio->start_time != AV_NOPTS_VALUE ? audio->start_time : 0);
}

AudioDecodeResult DecodeAudio(const QString& path, double startSeconds, double endSeconds,
                              int sampleRate, const std::atomic_bool* cancel) {
    const double start = std::isfinite(startSeconds) ? std::max(0.0, startSeconds) : 0.0;
    const double end = std::isfinite(endSeconds) && endSeconds > start
                           ? endSeconds
                           : std::numeric_limits<double>::infinity();
    if (sampleRate < 0) return {false, failure("Cannot decode", path, "no sample rate"), {}};
    bool landedLate = false;
    AudioDecodeResult result = decodeOnce(path, start, end, sampleRate, true, cancel, &landedLate);
    // A demuxer that could not seek, or overshot: the slow way, from the start.
    if (landedLate) result = decodeOnce(path, start, end, sampleRate, false, cancel, &landedLate);
    return result;
}

} // namespace lumeport
