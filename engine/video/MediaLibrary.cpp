/*
 * Opens the four media libraries at run time and fills one table of function pointers from them.
 * Load goes through the libraries in turn with a Binder, which records the first failure in the
 * table itself, and Library keeps the outcome for later callers. The version in each soname must
 * agree with the headers compiled against, because the pointer types and structures come from
 * those headers.
 */
#include "engine/video/MediaLibrary.h"

#include <dlfcn.h>

#include "engine/Debug.h"

namespace Engine::Media {

namespace {

// The sonames the development packages link, one major version each.
constexpr const char* kAvutil = "libavutil.so.57";
constexpr const char* kAvcodec = "libavcodec.so.59";
constexpr const char* kAvformat = "libavformat.so.59";
constexpr const char* kSwscale = "libswscale.so.6";

// Binds symbols from the library opened last. The failure string is a reference into the table
// being filled, so Load and the binder see the same state.
struct Binder {
    std::string& failure;
    void* library = nullptr;
    const char* name = nullptr;

    bool Open(const char* soname) {
        name = soname;
        // RTLD_NOW resolves the library's function references at once, so an unresolved one fails
        // here and not in the middle of a decode. RTLD_LOCAL keeps its symbols out of the lookup
        // for libraries loaded later.
        library = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            const char* why = dlerror();
            failure = std::string("the media library could not be opened: ").append(why ? why : soname);
        }
        return library != nullptr;
    }
    template <typename T>
    void operator()(const char* symbol, T& function) {
        // Once something has failed, later binds do nothing, so the message keeps naming the first
        // missing symbol.
        if (!failure.empty()) return;
        function = reinterpret_cast<T>(dlsym(library, symbol));
        if (function == nullptr) failure = std::string("the media library ") + name + " lacks " + symbol;
    }
};

Functions Load() {
    Functions f;
    Binder bind{f.failure};
    // libavutil comes first because the other three libraries build on it; each later one is
    // opened only while no failure is recorded.
    if (bind.Open(kAvutil)) {
        bind("av_malloc", f.malloc);
        bind("av_free", f.free);
        bind("av_frame_alloc", f.frameAlloc);
        bind("av_frame_free", f.frameFree);
        bind("av_frame_unref", f.frameUnref);
        bind("av_strerror", f.strError);
        bind("av_log_set_level", f.logSetLevel);
        bind("av_dict_set", f.dictSet);
        bind("av_dict_free", f.dictFree);
    }
    if (f.failure.empty() && bind.Open(kAvcodec)) {
        bind("avcodec_find_decoder", f.findDecoder);
        bind("avcodec_alloc_context3", f.allocContext);
        bind("avcodec_free_context", f.freeContext);
        bind("avcodec_parameters_to_context", f.parametersToContext);
        bind("avcodec_open2", f.open);
        bind("avcodec_send_packet", f.sendPacket);
        bind("avcodec_receive_frame", f.receiveFrame);
        bind("avcodec_flush_buffers", f.flushBuffers);
        bind("av_packet_alloc", f.packetAlloc);
        bind("av_packet_free", f.packetFree);
        bind("av_packet_unref", f.packetUnref);
    }
    if (f.failure.empty() && bind.Open(kAvformat)) {
        bind("avformat_alloc_context", f.allocFormat);
        bind("avformat_open_input", f.openInput);
        bind("avformat_find_stream_info", f.findStreamInfo);
        bind("avformat_close_input", f.closeInput);
        bind("av_find_input_format", f.findInputFormat);
        bind("av_read_frame", f.readFrame);
        bind("av_seek_frame", f.seekFrame);
        bind("avio_alloc_context", f.avioAlloc);
        bind("avio_context_free", f.avioFree);
    }
    if (f.failure.empty() && bind.Open(kSwscale)) {
        bind("sws_getCachedContext", f.swsContext);
        bind("sws_scale", f.swsScale);
        bind("sws_freeContext", f.swsFree);
    }
    if (!f.failure.empty()) {
        Debug::LogError("Video: " + f.failure + "; no video frame is decoded.");
        // A fresh table carries only the reason, so pointers bound before the failure are dropped
        // and callers need to test just ok().
        return Functions{.failure = f.failure};  // nothing half-bound
    }
    // Our own messages say what failed; the libraries' would only repeat it.
    f.logSetLevel(AV_LOG_QUIET);
    return f;
}

}  // namespace

const Functions& Library() {
    // Initialised once, even with several threads calling. A failed load is kept too, and is not
    // tried again.
    static const Functions functions = Load();
    return functions;
}

std::string ErrorText(int code) {
    const Functions& f = Library();
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    // ok() is tested first because strError is null after a failed load. Without a description,
    // code -22 gives "error -22".
    if (!f.ok() || f.strError(code, text, sizeof text) < 0) return "error " + std::to_string(code);
    return text;
}

}  // namespace Engine::Media
