// SessionRecorder: writes a session down as a script that plays it again (see script.h): the start options
// first, then every input event at the frame that took it in, and at the end the wait up to the last frame
// and "quit". Lines reach the file as they come, so a crash keeps the session up to its last input.
#pragma once

#include "engine/input.h"

#include "engine/handles.h"
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace eng {

class SessionRecorder {
  public:
    // Each pair becomes "option NAME VALUE".
    explicit SessionRecorder(std::vector<std::pair<std::string, std::string>> start_options);
    // Starts writing to `path` (replacing it); past `max_bytes` that file stops with a closing comment.
    // False with a logged error when it cannot be opened.
    bool add_file(const std::string& path, size_t max_bytes);
    // An event taken in by frame `frame` (1 is the first); `world` is where a pointer move points.
    void record(const InputEvent& e, long long frame, Vec2 world);
    // The session ended after `frame` frames.
    void finish(long long frame);

  private:
    struct File {
        FilePtr out;
        std::string path;
        size_t max_bytes = 0;
        size_t written = 0;
        bool full = false;
    };
    void write(const std::string& text);
    void write_to(File& f, const std::string& text);
    void wait_until(long long frame);
    std::string header_;
    std::vector<File> files_;
    long long waited_ = 0; // frames the script has waited so far
    bool finished_ = false;
};

} // namespace eng
