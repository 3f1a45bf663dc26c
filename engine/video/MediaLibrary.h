// The media libraries (libavformat, libavcodec, libavutil and libswscale),
// opened at the first decode instead of by the loader at every start: a run
// that plays no video never loads them, nor the codec libraries they stand
// on. The functions are the libraries' own, under their own names; where a
// library cannot be opened, Library() says why (logged once) and every
// function pointer is null.
#pragma once

#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace Engine::Media {

struct Functions {
    // libavutil
    decltype(&::av_malloc) malloc = nullptr;
    decltype(&::av_free) free = nullptr;
    decltype(&::av_frame_alloc) frameAlloc = nullptr;
    decltype(&::av_frame_free) frameFree = nullptr;
    decltype(&::av_frame_unref) frameUnref = nullptr;
    decltype(&::av_strerror) strError = nullptr;
    decltype(&::av_log_set_level) logSetLevel = nullptr;
    decltype(&::av_dict_set) dictSet = nullptr;
    decltype(&::av_dict_free) dictFree = nullptr;
    // libavcodec
    decltype(&::avcodec_find_decoder) findDecoder = nullptr;
    decltype(&::avcodec_alloc_context3) allocContext = nullptr;
    decltype(&::avcodec_free_context) freeContext = nullptr;
    decltype(&::avcodec_parameters_to_context) parametersToContext = nullptr;
    decltype(&::avcodec_open2) open = nullptr;
    decltype(&::avcodec_send_packet) sendPacket = nullptr;
    decltype(&::avcodec_receive_frame) receiveFrame = nullptr;
    decltype(&::avcodec_flush_buffers) flushBuffers = nullptr;
    decltype(&::av_packet_alloc) packetAlloc = nullptr;
    decltype(&::av_packet_free) packetFree = nullptr;
    decltype(&::av_packet_unref) packetUnref = nullptr;
    // libavformat
    decltype(&::avformat_alloc_context) allocFormat = nullptr;
    decltype(&::avformat_open_input) openInput = nullptr;
    decltype(&::avformat_find_stream_info) findStreamInfo = nullptr;
    decltype(&::avformat_close_input) closeInput = nullptr;
    decltype(&::av_find_input_format) findInputFormat = nullptr;
    decltype(&::av_read_frame) readFrame = nullptr;
    decltype(&::av_seek_frame) seekFrame = nullptr;
    decltype(&::avio_alloc_context) avioAlloc = nullptr;
    decltype(&::avio_context_free) avioFree = nullptr;
    // libswscale
    decltype(&::sws_getCachedContext) swsContext = nullptr;
    decltype(&::sws_scale) swsScale = nullptr;
    decltype(&::sws_freeContext) swsFree = nullptr;

    std::string failure;  // why the libraries are not there, when they are not
    bool ok() const { return failure.empty(); }
};

/// The libraries, opened at the first call and kept for the process.
const Functions& Library();

/// The text of a library error code.
std::string ErrorText(int code);

}  // namespace Engine::Media
