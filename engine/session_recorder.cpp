/*
 * Turns input events into the lines of a replay script and appends them to one or more files. The
 * constructor prepares the header, add_file opens a target and writes that header to it, record
 * adds an event's line, and finish closes the script. Time is stored as waits between lines,
 * counted in waited_ for all targets together, so targets have to be added before the first event
 * or they miss earlier lines and waits.
 */
#include "engine/session_recorder.h"

#include "engine/log.h"
#include "engine/platform.h"
#include "engine/script.h"

#include <cstdio>

namespace eng {

namespace {
// Nine significant digits read back as the same float.
std::string number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", double(v));
    return buf;
}

std::string command(const InputEvent& e, Vec2 world) {
    using Kind = InputEvent::Kind;
    switch (e.kind) {
    case Kind::PointerMove:
        return "move " + number(world.x) + " " + number(world.y);
    case Kind::ButtonDown:
        return "down " + std::to_string(e.button);
    case Kind::ButtonUp:
        return "up " + std::to_string(e.button);
    case Kind::Wheel:
        return "wheel " + number(e.wheel);
    case Kind::KeyDown:
        return "keydown " + std::string(key_name(e.key));
    case Kind::KeyUp:
        return "keyup " + std::string(key_name(e.key));
    case Kind::Text:
        return "text " + script_quoted(e.text);
    case Kind::DroppedFile:
        return "drop " + script_quoted(e.text);
    case Kind::FocusGained:
    case Kind::Composition:
        break; // shown while it happens, never acted on: the committed text comes as its own event
    }
    return {};
}
} // namespace

SessionRecorder::SessionRecorder(std::vector<std::pair<std::string, std::string>> start_options) {
    header_ = "# A recorded session: paperduel --script THIS_FILE plays it again.\n";
    for (const auto& [name, value] : start_options) {
        // An option without a value (--host) is kept as a bare name.
        header_ += "option " + name + (value.empty() ? "" : " " + script_quoted(value)) + "\n";
    }
}

bool SessionRecorder::add_file(const std::string& path, size_t max_bytes) {
    File f;
    std::string problem;
    f.out.reset(open_regular_for_writing(path, false, problem));
    if (!f.out) {
        log_error("无法写出对局记录：" + problem);
        return false;
    }
    f.path = path;
    f.max_bytes = max_bytes;
    // The header counts towards max_bytes, so a limit below its length marks the file full at once
    // while add_file still returns true.
    write_to(f, header_);
    files_.push_back(std::move(f));
    return true;
}

void SessionRecorder::record(const InputEvent& e, long long frame, Vec2 world) {
    const std::string line = command(e, world);
    // Tested before the wait is written, so an event without a command leaves no line at all.
    if (line.empty() || finished_) {
        return;
    }
    // The replay has to be past frame - 1 frames when the event arrives. Events at frames 5, 5 and
    // 8 give "wait 4", nothing, then "wait 3".
    wait_until(frame - 1);
    write(line + "\n");
}

void SessionRecorder::finish(long long frame) {
    if (finished_) {
        return;
    }
    wait_until(frame);
    write("quit\n");
    finished_ = true;
}

void SessionRecorder::wait_until(long long frame) {
    if (frame > waited_) {
        write("wait " + std::to_string(frame - waited_) + "\n");
        waited_ = frame;
    }
}

void SessionRecorder::write(const std::string& text) {
    for (File& f : files_) {
        write_to(f, text);
    }
}

void SessionRecorder::write_to(File& f, const std::string& text) {
    if (f.full) {
        return;
    }
    // Tested before writing, so a line is either whole or absent. The closing note is not counted
    // and can take the file past max_bytes.
    if (f.written + text.size() > f.max_bytes) {
        // A replay of it still plays up to here, then ends.
        std::fputs("# The recording stops here: it reached its size limit.\n", f.out.get());
        std::fflush(f.out.get());
        f.full = true;
        log_warning("对局记录已达上限，之后不再记录：" + f.path);
        return;
    }
    std::fwrite(text.data(), 1, text.size(), f.out.get());
    std::fflush(f.out.get());
    f.written += text.size();
}

} // namespace eng
