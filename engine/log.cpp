#include "engine/log.h"

#include "engine/handles.h"
#include "engine/platform.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace eng {

namespace {
// The log is process-wide by nature: every subsystem writes to one place.
struct LogState {
    std::mutex mutex;
    FilePtr file;
    std::map<int, std::function<void(LogLevel, std::string_view)>> sinks;
    int next_id = 1;
    bool verbose = false;
};
LogState& state() {
    // Built on first use, so code that logs during static initialisation finds it ready.
    static LogState s;
    return s;
}

// Appends to a regular file only: a FIFO in its place would block the open, a device would take the lines, a
// link would write wherever it points.
std::FILE* open_log(const std::string& path) {
    std::string problem;
    if (std::FILE* f = open_regular_for_writing(path, true, problem)) {
        return f;
    }
    std::fprintf(stderr, "[错误] 无法写入日志文件 %s，日志只写到这里\n", problem.c_str());
    return nullptr;
}

void write(LogLevel level, std::string_view msg) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    const char* prefix = level == LogLevel::Error ? "[错误] " : level == LogLevel::Warning ? "[警告] " : "";
    if (level != LogLevel::Info || s.verbose) {
        std::fprintf(stderr, "%s%.*s\n", prefix, int(msg.size()), msg.data());
    }
    if (s.file) {
        std::fprintf(s.file.get(), "%s%.*s\n", prefix, int(msg.size()), msg.data());
        std::fflush(s.file.get());
    }
    // Sinks run under the mutex, which is not recursive, so a sink must not log, or add or remove
    // sinks.
    for (auto& [id, sink] : s.sinks) {
        sink(level, msg);
    }
}
} // namespace

void log_info(std::string_view msg) {
    write(LogLevel::Info, msg);
}
void log_warning(std::string_view msg) {
    write(LogLevel::Warning, msg);
}
void log_error(std::string_view msg) {
    write(LogLevel::Error, msg);
}

void set_log_file(const std::string& path) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // A failed open leaves no file at all, so the previous one stops receiving lines too.
    s.file.reset(path.empty() ? nullptr : open_log(path));
}

int add_log_sink(std::function<void(LogLevel, std::string_view)> sink) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.sinks[s.next_id] = std::move(sink);
    return s.next_id++;
}

void remove_log_sink(int id) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(id);
}

void set_log_verbose(bool on) {
    state().verbose = on;
}

} // namespace eng
