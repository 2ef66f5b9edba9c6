/*
 * Encodes mono float samples as MP3 through libavcodec's LAME encoder and FFmpeg's MP3 muxer,
 * writing into memory instead of a file. EncodeMp3 drives one Mp3Writer through open, encode and
 * finish, in that order, and stops at the first error text. The muxer's pb is the MemoryFile's
 * AVIO context, so every packet the encoder gives ends up in its QByteArray. Only when every step
 * succeeds are those bytes passed to writeFileAtomically.
 */
#include "Mp3Encoder.h"

#include "FfmpegHandles.h"

#include <QByteArray>
#include <algorithm>
#include <cstring>

namespace lumeport {

namespace {

using ffmpeg::errorText;

// Size of the AVIO staging buffer; bytes reach write() in pieces no larger than this.
constexpr int kIoBufferSize = 1 << 16;

// The file is built in memory and written in one piece at the end, so a failure halfway never
// leaves part of a file behind. The MP3 muxer goes back to the start to fill in its header
// frame once it knows the length, so the buffer can seek.
class MemoryFile {
public:
    // The static callbacks find this object through the opaque pointer, so a MemoryFile must never
    // move; copying is deleted. If allocation fails, io_ is null and Mp3Writer::open reports
    // ENOMEM.
    MemoryFile()
        : io_(avio_alloc_context(static_cast<unsigned char*>(av_malloc(kIoBufferSize)),
                                 kIoBufferSize, 1, this, nullptr, &MemoryFile::write,
                                 &MemoryFile::seek)) {
        // Without this flag the muxer could not seek back to fill in its header frame.
        if (io_) io_->seekable = AVIO_SEEKABLE_NORMAL;
    }
    ~MemoryFile() {
        if (!io_) return;
        // The buffer is freed through io_ because AVIO may have replaced the one it was given.
        av_freep(&io_->buffer);
        avio_context_free(&io_);
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    AVIOContext* io() const { return io_; }
    const QByteArray& bytes() const { return bytes_; }

private:
    // Writes at position_ and grows bytes_ only when the write runs past the end: at position 100
    // with 120 bytes held, a 50-byte write resizes to 150 and overwrites bytes 100 to 149.
    static int write(void* self, std::uint8_t* data, int size) {
        auto& file = *static_cast<MemoryFile*>(self);
        const qsizetype end = file.position_ + size;
        if (end > file.bytes_.size()) file.bytes_.resize(end);
        std::memcpy(file.bytes_.data() + file.position_, data, std::size_t(size));
        file.position_ = end;
        return size;
    }
    // AVSEEK_FORCE is stripped, and AVSEEK_SIZE returns the length without moving. A seek past the
    // end is allowed; the next write fills the gap by resizing.
    static std::int64_t seek(void* self, std::int64_t offset, int whence) {
        auto& file = *static_cast<MemoryFile*>(self);
        const qsizetype size = file.bytes_.size();
        switch (whence & ~AVSEEK_FORCE) {
        case AVSEEK_SIZE:
            return size;
        case SEEK_SET:
            break;
        case SEEK_CUR:
            offset += file.position_;
            break;
        case SEEK_END:
            offset += size;
            break;
        default:
            return AVERROR(EINVAL);
        }
        if (offset < 0) return AVERROR(EINVAL);
        file.position_ = offset;
        return offset;
    }

    AVIOContext* io_;
    QByteArray bytes_;
    qsizetype position_ = 0;
};

// An encoder that lists no rates takes any positive rate; otherwise the zero-terminated list must
// hold the rate exactly.
bool holdsRate(const AVCodec& encoder, int rate) {
    if (!encoder.supported_samplerates) return rate > 0;
    for (const int* r = encoder.supported_samplerates; *r; ++r)
        if (*r == rate) return true;
    return false;
}

// LAME takes the samples as they come (float planes), so no conversion stands between them.
ffmpeg::Codec openEncoder(const AVCodec& encoder, int rate, const Mp3Options& options, int* error) {
    // On failure returns null and leaves the cause in *error.
    ffmpeg::Codec codec(avcodec_alloc_context3(&encoder));
    if (!codec) {
        *error = AVERROR(ENOMEM);
        return nullptr;
    }
    codec->sample_fmt = AV_SAMPLE_FMT_FLTP;
    codec->sample_rate = rate;
    codec->ch_layout = AV_CHANNEL_LAYOUT_MONO;
    codec->time_base = AVRational{1, rate};
    if (options.variableBitrate) {
        codec->flags |= AV_CODEC_FLAG_QSCALE;
        // Quality is clamped to 0..9 and scaled into lambda units, so a quality of 12 encodes as
        // 9.
        codec->global_quality = FF_QP2LAMBDA * std::clamp(options.quality, 0, 9);
    } else {
        // Kilobits become bits per second: 128 becomes 128000.
        codec->bit_rate = std::int64_t(options.kilobitsPerSecond) * 1000;
    }
    *error = avcodec_open2(codec.get(), &encoder, nullptr);
    return *error < 0 ? nullptr : std::move(codec);
}

// open must succeed before encode or finish, since both use the codec, stream and output that open
// sets up.
class Mp3Writer {
public:
    explicit Mp3Writer(const QString& path)
        : path_(path) {}
    QString open(int rate, const Mp3Options& options);
    QString encode(const std::vector<float>& samples);
    QString finish();
    const QByteArray& bytes() const { return file_.bytes(); }

private:
    QString fail(int error) const {
        return ffmpeg::failure("Cannot write", path_, errorText(error));
    }
    QString openMuxer(bool seekTable);
    QString send(const AVFrame* frame);

    QString path_;
    MemoryFile file_;
    ffmpeg::Codec codec_;
    ffmpeg::Output output_;
    AVStream* stream_ = nullptr;
    // Allocated once and reused for every packet that send receives.
    ffmpeg::Packet packet_{av_packet_alloc()};
};

QString Mp3Writer::open(int rate, const Mp3Options& options) {
    ffmpeg::QuietenLibraryLog();
    const AVCodec* encoder = avcodec_find_encoder_by_name("libmp3lame");
    if (!encoder) return ffmpeg::failure("Cannot write", path_, "no MP3 encoder in this FFmpeg");
    if (!holdsRate(*encoder, rate))
        return ffmpeg::failure("Cannot write", path_,
                               QStringLiteral("MP3 holds no sample rate of %1 Hz").arg(rate));
    // Catches allocations that failed while the members were built.
    if (!file_.io() || !packet_) return fail(AVERROR(ENOMEM));
    int error = 0;
    codec_ = openEncoder(*encoder, rate, options, &error);
    if (!codec_) return fail(error);
    return openMuxer(options.seekTable);
}

QString Mp3Writer::openMuxer(bool seekTable) {
    AVFormatContext* raw = nullptr;
    // No file name is given; the output goes through pb, which is set to the MemoryFile.
    int error = avformat_alloc_output_context2(&raw, nullptr, "mp3", nullptr);
    if (error < 0) return fail(error);
    output_.reset(raw);
    raw->pb = file_.io();
    stream_ = avformat_new_stream(raw, nullptr);
    if (!stream_) return fail(AVERROR(ENOMEM));
    error = avcodec_parameters_from_context(stream_->codecpar, codec_.get());
    if (error < 0) return fail(error);
    // The muxer may change this time base while writing the header, which is why send rescales
    // each packet.
    stream_->time_base = codec_->time_base;
    AVDictionary* muxerOptions = nullptr;
    av_dict_set(&muxerOptions, "id3v2_version", "0", 0); // no tags: nothing to name
    av_dict_set(&muxerOptions, "write_xing", seekTable ? "1" : "0", 0);
    error = avformat_write_header(raw, &muxerOptions);
    av_dict_free(&muxerOptions);
    return error < 0 ? fail(error) : QString();
}

QString Mp3Writer::encode(const std::vector<float>& samples) {
    ffmpeg::Frame frame(av_frame_alloc());
    if (!frame) return fail(AVERROR(ENOMEM));
    // 1152 is used when the codec reports no frame size. The last frame carries whatever samples
    // remain.
    const int frameSize = codec_->frame_size > 0 ? codec_->frame_size : 1152;
    for (std::size_t at = 0; at < samples.size(); at += std::size_t(frameSize)) {
        const int count = int(std::min<std::size_t>(std::size_t(frameSize), samples.size() - at));
        frame->nb_samples = count;
        frame->format = codec_->sample_fmt;
        frame->sample_rate = codec_->sample_rate;
        // With a time base of 1/rate, pts counts samples: at 1152 samples per frame, the third
        // frame starts at 2304.
        frame->pts = std::int64_t(at);
        int error = av_channel_layout_copy(&frame->ch_layout, &codec_->ch_layout);
        // A fresh buffer is needed each round because av_frame_unref at the end of the loop
        // releases the previous one.
        if (error >= 0) error = av_frame_get_buffer(frame.get(), 0);
        if (error < 0) return fail(error);
        std::copy_n(samples.data() + at, count, reinterpret_cast<float*>(frame->data[0]));
        if (QString problem = send(frame.get()); !problem.isEmpty()) return problem;
        av_frame_unref(frame.get());
    }
    return {};
}

// Hands a frame (none: the end) to the encoder and every packet it gives to the muxer.
QString Mp3Writer::send(const AVFrame* frame) {
    int error = avcodec_send_frame(codec_.get(), frame);
    if (error < 0) return fail(error);
    // Drains every packet available. EAGAIN (more input needed) and EOF (after the flush) end the
    // loop normally.
    while ((error = avcodec_receive_packet(codec_.get(), packet_.get())) >= 0) {
        av_packet_rescale_ts(packet_.get(), codec_->time_base, stream_->time_base);
        packet_->stream_index = stream_->index;
        error = av_write_frame(output_.get(), packet_.get());
        av_packet_unref(packet_.get());
        if (error < 0) return fail(error);
    }
    return error == AVERROR(EAGAIN) || error == AVERROR_EOF ? QString() : fail(error);
}

QString Mp3Writer::finish() {
    // The null frame flushes the encoder. The trailer then seeks back for the header frame, and
    // avio_flush pushes the rest of the staging buffer into bytes_.
    if (QString problem = send(nullptr); !problem.isEmpty()) return problem;
    const int error = av_write_trailer(output_.get());
    if (error < 0) return fail(error);
    avio_flush(file_.io());
    return {};
}

} // namespace

FileResult EncodeMp3(const DecodedAudio& audio, const QString& path, const Mp3Options& options) {
    Mp3Writer writer(path);
    QString problem = writer.open(audio.sampleRate, options);
    if (problem.isEmpty()) problem = writer.encode(audio.samples);
    if (problem.isEmpty()) problem = writer.finish();
    if (!problem.isEmpty()) return {false, problem};
    // The target path is touched only here, after the whole file has been built in memory.
    return writeFileAtomically(path, writer.bytes());
}

} // namespace lumeport
