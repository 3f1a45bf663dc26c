#include "engine/FileUtil.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

namespace Engine::FileUtil {

namespace fs = std::filesystem;

namespace {
void SetFileError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

void SetErrorNumber(int* errorNumber, int value) {
    if (errorNumber) *errorNumber = value;
}

std::string TempSuffix() {
    static std::mt19937_64 s_Generator{std::random_device{}()};
    return ".tmp" + std::to_string(s_Generator() & 0xffffffffu);
}
}  // namespace

bool WriteAllAtomic(const fs::path& path, std::string_view bytes, std::string* error) {
    return WriteAllAtomic(path, bytes, error, nullptr);
}

bool WriteAllAtomic(const fs::path& path, std::string_view bytes, std::string* error, int* errorNumber) {
    SetErrorNumber(errorNumber, 0);
    std::error_code ec;
    if (path.has_parent_path()) {
        fs::create_directories(path.parent_path(), ec);
        if (ec) {
            SetFileError(error, "cannot create folder " + path.parent_path().string() + ": " + ec.message());
            SetErrorNumber(errorNumber, ec.value());
            return false;
        }
    }
    fs::path temp = path;
    temp += TempSuffix();
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        SetErrorNumber(errorNumber, errno);
        SetFileError(error, "cannot open " + temp.string() + ": " + std::strerror(errno));
        return false;
    }
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            SetErrorNumber(errorNumber, errno);
            SetFileError(error, "cannot write " + temp.string() + ": " + std::strerror(errno));
            ::close(fd);
            ::unlink(temp.c_str());
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        SetErrorNumber(errorNumber, errno);
        SetFileError(error, "cannot flush " + temp.string() + ": " + std::strerror(errno));
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    }
    if (::close(fd) != 0) {
        SetErrorNumber(errorNumber, errno);
        SetFileError(error, "cannot close " + temp.string() + ": " + std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        SetErrorNumber(errorNumber, errno);
        SetFileError(error, "cannot replace " + path.string() + ": " + std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

std::optional<std::string> ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return out.str();
}

bool IsSafeRelativePath(std::string_view relative) {
    if (relative.empty() || relative.front() == '/') return false;
    if (relative.find('\\') != std::string_view::npos || relative.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    while (start <= relative.size()) {
        std::size_t slash = relative.find('/', start);
        std::string_view part =
            relative.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

std::optional<fs::path> JoinInside(const fs::path& base, std::string_view relative) {
    if (!IsSafeRelativePath(relative)) return std::nullopt;
    return base / fs::path(std::string(relative));
}

}  // namespace Engine::FileUtil
