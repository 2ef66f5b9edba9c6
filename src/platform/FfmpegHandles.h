#pragma once
// Owning handles for FFmpeg's C objects and its error text, for the files of the audio library
// alone: no header outside src/platform includes FFmpeg.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <QDir>
#include <QString>
#include <memory>

namespace lumeport::ffmpeg {

// The library's own warnings on stderr (an encoder's queue drained early, a stream's odd
// timestamps) are noise in a course tool's output: our callers report failures themselves.
inline void QuietenLibraryLog() {
    static const bool quietened = (av_log_set_level(AV_LOG_ERROR), true);
    (void)quietened;
}

struct InputCloser {
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
struct OutputFreer {
    void operator()(AVFormatContext* context) const { avformat_free_context(context); }
};
struct CodecFreer {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct FrameFreer {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketFreer {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct ResamplerFreer {
    void operator()(SwrContext* context) const { swr_free(&context); }
};

using Input = std::unique_ptr<AVFormatContext, InputCloser>;
using Output = std::unique_ptr<AVFormatContext, OutputFreer>;
using Codec = std::unique_ptr<AVCodecContext, CodecFreer>;
using Frame = std::unique_ptr<AVFrame, FrameFreer>;
using Packet = std::unique_ptr<AVPacket, PacketFreer>;
using Resampler = std::unique_ptr<SwrContext, ResamplerFreer>;

inline QString errorText(int error) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof text);
    return QString::fromUtf8(text);
}

// "<what> <file>: <cause>", the form every failure of the audio library takes.
inline QString failure(const QString& what, const QString& path, const QString& cause) {
    return QStringLiteral("%1 %2: %3").arg(what, QDir::toNativeSeparators(path), cause);
}

} // namespace lumeport::ffmpeg
