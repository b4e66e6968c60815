/*
 * Wraps files and the clipboard for the rest of the program on Linux. Reads open without blocking,
 * check the open descriptor and stop at a size limit. Whole-file writes fill a temporary neighbour
 * and rename it over the target, so the target's name holds either the old contents or the new.
 * The read and write helpers report failure through return values and problem texts. Clipboard
 * text is also kept in the process, for when SDL video is not running.
 */
#include "engine/platform.h"

#include "engine/handles.h"
#include "engine/log.h"

#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {

namespace fs = std::filesystem;

std::string default_data_dir() {
    fs::path base;
    // A variable set to an empty string counts as unset; without either one the temporary folder
    // serves.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = fs::path(home) / ".local" / "share";
    } else {
        base = fs::temp_directory_path();
    }
    const std::string dir = (base / "paperduel").string();
    ensure_dir(dir);
    return dir;
}

bool ensure_dir(const std::string& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    // Asks whether the folder is there now, because create_directories also returns false for one
    // that already existed.
    return fs::is_directory(dir, ec);
}

bool usable_data_dir(const std::string& dir, std::string& problem) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    // A separate code for the checks, so ec still holds the reason the creation failed when the
    // message is built.
    std::error_code probe;
    if (!fs::is_directory(dir, probe)) {
        problem = dir + (fs::exists(dir, probe) ? "：不是文件夹" : "：无法创建（" + ec.message() + "）");
        return false;
    }
    // Creating a file in a folder takes both rights: write to add the entry and execute to reach
    // it.
    if (::access(dir.c_str(), W_OK | X_OK) != 0) {
        problem = dir + "：无法写入（" + std::strerror(errno) + "）";
        return false;
    }
    return true;
}

namespace {
std::string not_regular(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "是文件夹，不是普通文件";
    }
    if (S_ISFIFO(mode)) {
        return "是管道，不是普通文件";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "是设备，不是普通文件";
    }
    // Reached through the lstat in open_regular_for_writing; an ordinary open yields the link's
    // target, not the link.
    if (S_ISLNK(mode)) {
        return "是符号链接，不是普通文件";
    }
    return "不是普通文件";
}

std::string too_large(size_t max_bytes) {
    return "超过 " + std::to_string(max_bytes) + " 字节的上限";
}

// The file is already open; a regular file is read to its end in chunks, so a file that grows while it is
// read still stops at the limit.
FileRead read_open_file(int fd, const std::string& path, size_t max_bytes) {
    FileRead r;
    struct stat st {};
    // Asking the descriptor rather than the path means the file checked is the file read, even if
    // the name is replaced meanwhile.
    if (::fstat(fd, &st) != 0) {
        r.problem = path + "：" + std::strerror(errno);
        return r;
    }
    if (!S_ISREG(st.st_mode)) {
        r.problem = path + "：" + not_regular(st.st_mode);
        return r;
    }
    // Refuses an oversized file before reading any of it; one of exactly max_bytes passes.
    if (uintmax_t(st.st_size) > max_bytes) {
        r.problem = path + "：" + too_large(max_bytes);
        return r;
    }
    std::string bytes;
    bytes.reserve(size_t(st.st_size));
    char chunk[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            r.problem = path + "：" + std::strerror(errno);
            return r;
        }
        if (n == 0) {
            break;
        }
        if (bytes.size() + size_t(n) > max_bytes) {
            r.problem = path + "：" + too_large(max_bytes);
            return r;
        }
        bytes.append(chunk, size_t(n));
    }
    // Set only after the end was reached, so an error part way leaves no partial contents, just
    // the problem.
    r.bytes = std::move(bytes);
    return r;
}

// After a rename the folder entry itself must reach the disk too.
void sync_folder_of(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    // A bare file name has an empty parent, which means the current folder.
    const std::string dir = parent.empty() ? "." : parent.string();
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Only a warning, since the file already stands complete under its final name.
    if (fd < 0 || ::fsync(fd) != 0) {
        log_warning("已写入 " + path + "，但无法把文件夹刷新到磁盘：" + std::strerror(errno));
    }
    if (fd >= 0) {
        ::close(fd);
    }
}

bool write_all(int fd, const std::string& bytes) {
    // One write may take fewer bytes than asked: if 6 of 10 go out, the next call sends the 4 from
    // offset 6. A return of 0 counts as failure, or the loop could spin forever.
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += size_t(n);
    }
    return true;
}
} // namespace

FileRead read_regular_file(const std::string& path, size_t max_bytes) {
    // Without O_NONBLOCK the open of a FIFO would wait for a writer that never comes.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        FileRead r;
        // A missing file leaves both bytes and problem empty, which is how callers tell absence
        // from a failed read.
        if (errno != ENOENT) {
            r.problem = path + "：" + std::strerror(errno);
        }
        return r;
    }
    FileRead r = read_open_file(fd, path, max_bytes);
    ::close(fd);
    return r;
}

std::optional<std::string> read_file(const std::string& path) {
    FileRead r = read_regular_file(path);
    if (!r.problem.empty()) {
        log_warning("无法读取文件 " + r.problem);
    }
    return std::move(r.bytes);
}

namespace {
// The order matters: contents are flushed before the rename, or a power cut could leave the final
// name on incomplete data. The temporary file sits beside the target because a rename cannot cross
// file systems.
bool write_replacing(const std::string& path, const std::string& bytes, bool durable) {
    const std::string tmp = path + ".tmp";
    // A fresh file every time: whatever sits at the temporary name (a FIFO would block the open) is
    // removed first, and one that cannot be removed makes the save fail instead of hang.
    ::unlink(tmp.c_str());
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        return false;
    }
    bool ok = write_all(fd, bytes);
    // The earlier result stands on the right of && here and in the next line, so the close still
    // runs after a failure and the descriptor is not leaked.
    ok = (!durable || ::fsync(fd) == 0) && ok;
    ok = ::close(fd) == 0 && ok;
    std::error_code ec;
    if (ok) {
        fs::rename(tmp, path, ec);
        ok = !ec;
    }
    // The target has not been touched at this point; only the temporary file goes.
    if (!ok) {
        fs::remove(tmp, ec);
        return false;
    }
    if (durable) {
        sync_folder_of(path);
    }
    return true;
}
} // namespace

bool write_file_atomic(const std::string& path, const std::string& bytes) {
    return write_replacing(path, bytes, true);
}

// Skips both flushes. A killed process still leaves a whole file, but a power cut may not, so this
// suits data that can be checked and made again, as the picture cache does.
bool write_file_replacing(const std::string& path, const std::string& bytes) {
    return write_replacing(path, bytes, false);
}

// Tries stem, then stem-2, stem-3 and so on up to stem-1000, and returns the name that was free.
std::optional<std::string> move_aside(const std::string& path, const std::string& stem,
                                      std::string& problem) {
    constexpr int kMostTries = 1000;
    for (int n = 1; n <= kMostTries; ++n) {
        const std::string to = n == 1 ? stem : stem + "-" + std::to_string(n);
        // The kernel checks and moves in one step; a separate existence test would leave a gap in
        // which another process could take the name.
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
            return to;
        }
        // Another name helps only when this one is taken; other errors end the search.
        if (errno != EEXIST) {
            problem = std::strerror(errno);
            return std::nullopt;
        }
    }
    problem = stem + " 到 -" + std::to_string(kMostTries) + " 都已存在";
    return std::nullopt;
}

// On success the caller owns the stream and must close it; on null, problem says why.
std::FILE* open_regular_for_writing(const std::string& path, bool append, std::string& problem) {
    // Emptied only once it is known to be a regular file; a FIFO without a reader fails the open at once.
    const int fd = ::open(
        path.c_str(),
        O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW | (append ? O_APPEND : 0), 0666);
    struct stat st {};
    if (fd < 0) {
        // O_NOFOLLOW makes the open fail on a symbolic link, so lstat looks at the name itself to
        // report what is there.
        const bool 有 = ::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
        problem = path + "：" + (有 ? not_regular(st.st_mode) : std::string(std::strerror(errno)));
        return nullptr;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || (!append && ::ftruncate(fd, 0) != 0)) {
        problem =
            path + "：" + (S_ISREG(st.st_mode) ? std::string(std::strerror(errno)) : not_regular(st.st_mode));
        ::close(fd);
        return nullptr;
    }
    // Unlike fopen, fdopen with "w" does not empty the file, hence the ftruncate above. From here
    // the stream owns the descriptor, unless fdopen fails.
    std::FILE* f = ::fdopen(fd, append ? "a" : "w");
    if (!f) {
        problem = path + "：" + std::strerror(errno);
        ::close(fd);
    }
    return f;
}

bool file_exists(const std::string& path) {
    // A path that cannot be examined counts as absent; a folder counts as existing.
    std::error_code ec;
    return fs::exists(path, ec);
}

bool remove_file(const std::string& path) {
    std::error_code ec;
    // False also when there was nothing to remove.
    return fs::remove(path, ec);
}

// Bare names in no set order, without descending into subfolders; a folder that cannot be opened
// gives an empty list.
std::vector<std::string> list_files(const std::string& dir) {
    std::vector<std::string> out;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(dir, ec)) {
        if (e.is_regular_file(ec)) {
            out.push_back(e.path().filename().string());
        }
    }
    return out;
}

namespace {
std::string& local_clipboard() {
    static std::string text; // stands in for the system clipboard when there is no display
    return text;
}
} // namespace

std::string clipboard_text() {
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_HasClipboardText()) {
        char* t = SDL_GetClipboardText();
        // Copied first, because SDL allocated the text and it must go back through SDL_free.
        std::string s = t ? t : "";
        SDL_free(t);
        return s;
    }
    return local_clipboard();
}

void set_clipboard_text(const std::string& text) {
    // Kept even when SDL takes the text, so clipboard_text has something to return if the system
    // clipboard is unavailable or holds no text.
    local_clipboard() = text;
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_SetClipboardText(text.c_str());
    }
}

} // namespace eng
