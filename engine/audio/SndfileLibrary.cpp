/*
 * Forwards a small set of calls to libsndfile through pointers looked up at run time. The first
 * call to any wrapper runs Library(), which opens the library, fills one Functions table and keeps
 * it, whether that worked or not. OpenVirtual is the gate: it gives null when the table is
 * unusable, so the wrappers that take an open file call straight through. The two error text
 * functions work in both cases.
 */
#include "engine/audio/SndfileLibrary.h"

#include <dlfcn.h>

#include <string>

#include "engine/Debug.h"

namespace Engine::Sndfile {

namespace {

// The library's soname, as its development package links it.
constexpr const char* kSndfileLibrary = "libsndfile.so.1";

// decltype takes only the types from the header and makes no link-time reference to the functions.
// openVirtual doubles as the flag for the whole table: null means that nothing here may be called.
struct Functions {
    decltype(&::sf_open_virtual) openVirtual = nullptr;
    decltype(&::sf_close) close = nullptr;
    decltype(&::sf_command) command = nullptr;
    decltype(&::sf_readf_float) readfFloat = nullptr;
    decltype(&::sf_writef_float) writefFloat = nullptr;
    decltype(&::sf_seek) seek = nullptr;
    decltype(&::sf_strerror) strError = nullptr;
    decltype(&::sf_error_number) errorNumber = nullptr;
    std::string failure;  // why the library is not there, when it is not
};

// T comes from the field, and the cast is unchecked, so the name passed must be that of the
// function the field was declared from.
template <typename T>
bool Bind(void* library, const char* name, T& function) {
    function = reinterpret_cast<T>(dlsym(library, name));
    return function != nullptr;
}

// Opened once, at the first use, and kept for the process.
const Functions& Library() {
    // The static is initialised once, even with several threads calling. A failed open is kept as
    // well, so it is neither retried nor logged again.
    static const Functions functions = [] {
        Functions f;
        // RTLD_NOW resolves the library's function references here, so an unmet one fails this
        // call and not a later decode.
        void* library = dlopen(kSndfileLibrary, RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            const char* why = dlerror();
            f.failure = std::string("the sound file library could not be opened: ").append(why ? why : kSndfileLibrary);
        } else if (!Bind(library, "sf_open_virtual", f.openVirtual) || !Bind(library, "sf_close", f.close) ||
                   !Bind(library, "sf_command", f.command) || !Bind(library, "sf_readf_float", f.readfFloat) ||
                   !Bind(library, "sf_writef_float", f.writefFloat) || !Bind(library, "sf_seek", f.seek) ||
                   !Bind(library, "sf_strerror", f.strError) || !Bind(library, "sf_error_number", f.errorNumber)) {
            // The || chain stops at the first name that fails, so the message is about that one.
            const char* why = dlerror();  // none when the symbol is there but null
            f.failure = std::string("the sound file library lacks a function: ").append(why ? why : kSndfileLibrary);
            // Earlier names may already be bound: if only sf_seek is missing, openVirtual is set
            // by now. Clearing it makes the later checks treat the library as absent.
            f.openVirtual = nullptr;
        }
        if (!f.failure.empty()) Debug::LogError("Audio: " + f.failure + "; no sound is decoded or written.");
        return f;
    }();
    return functions;
}

}  // namespace

SNDFILE* OpenVirtual(SF_VIRTUAL_IO* io, int mode, SF_INFO* info, void* user) {
    const Functions& f = Library();
    return f.openVirtual ? f.openVirtual(io, mode, info, user) : nullptr;
}

// A file exists only where the library opened it: the others need no check.
int Close(SNDFILE* file) { return Library().close(file); }
int Command(SNDFILE* file, int command, void* data, int size) { return Library().command(file, command, data, size); }
sf_count_t ReadfFloat(SNDFILE* file, float* out, sf_count_t frames) { return Library().readfFloat(file, out, frames); }
sf_count_t WritefFloat(SNDFILE* file, const float* samples, sf_count_t frames) {
    return Library().writefFloat(file, samples, frames);
}
sf_count_t Seek(SNDFILE* file, sf_count_t frames, int whence) { return Library().seek(file, frames, whence); }

// With a null file, libsndfile describes the last failed open. The fallback text belongs to the
// static table, so its pointer stays valid after the return.
const char* StrError(SNDFILE* file) {
    const Functions& f = Library();
    return f.openVirtual ? f.strError(file) : f.failure.c_str();
}

const char* ErrorNumber(int error) {
    const Functions& f = Library();
    return f.openVirtual ? f.errorNumber(error) : f.failure.c_str();
}

}  // namespace Engine::Sndfile
