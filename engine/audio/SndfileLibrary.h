// The sound file library (libsndfile), opened at the first decode or encode
// instead of by the loader at every start: with it come the codec libraries
// it stands on (FLAC, Vorbis, Opus, Ogg, MPEG), eight shared libraries that a
// run which plays no sound never needs. The functions are the library's own,
// under the same names without "sf_"; where the library cannot be opened,
// OpenVirtual gives null and StrError says why (logged once).
#pragma once

#include <sndfile.h>

namespace Engine::Sndfile {

SNDFILE* OpenVirtual(SF_VIRTUAL_IO* io, int mode, SF_INFO* info, void* user);
int Close(SNDFILE* file);
int Command(SNDFILE* file, int command, void* data, int size);
sf_count_t ReadfFloat(SNDFILE* file, float* out, sf_count_t frames);
sf_count_t WritefFloat(SNDFILE* file, const float* samples, sf_count_t frames);
sf_count_t Seek(SNDFILE* file, sf_count_t frames, int whence);
const char* StrError(SNDFILE* file);
const char* ErrorNumber(int error);

}  // namespace Engine::Sndfile
