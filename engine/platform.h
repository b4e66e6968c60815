// Platform odds and ends: the data folder, whole-file reads and atomic writes, the clipboard.
#pragma once

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// $XDG_DATA_HOME/paperduel, else ~/.local/share/paperduel; created when missing.
std::string default_data_dir();
bool ensure_dir(const std::string& dir);

// A folder the game may keep its data in: created when missing, then it must be a folder we can write to.
// False with the reason in `problem` otherwise.
bool usable_data_dir(const std::string& dir, std::string& problem);

// What one read of a whole file gave: the bytes, or why not. A missing file has no problem: callers
// treat it as absent; anything else (a folder, a FIFO, a device, a refused open, an I/O error, a file
// above the size limit) says why in `problem`, path included, ready for a log line.
struct FileRead {
    std::optional<std::string> bytes;
    std::string problem;
    bool missing() const { return !bytes && problem.empty(); }
};
// More than any data file of the game; a read never loads more.
inline constexpr size_t kMaxReadBytes = size_t(64) << 20;
// Reads regular files only, and never blocks on a FIFO.
FileRead read_regular_file(const std::string& path, size_t max_bytes = kMaxReadBytes);
// The same, with a problem logged as a warning and answered as nullopt like a missing file.
std::optional<std::string> read_file(const std::string& path);
// Temporary file in the same folder, flushed to disk, renamed over the target, then the folder flushed so
// the rename itself survives a power cut.
bool write_file_atomic(const std::string& path, const std::string& bytes);
// The same without flushing to disk, for files the game can make again (caches that check what they
// read): a killed process leaves the old file or the new one, never half of the new one.
bool write_file_replacing(const std::string& path, const std::string& bytes);
// Renames `path` to `stem`, or to stem-2, stem-3 … whichever is still free: an existing file is never
// replaced. The name it got, or nullopt with the reason in `problem`.
std::optional<std::string> move_aside(const std::string& path, const std::string& stem, std::string& problem);
// Opens a regular file to write, emptied or appended to; never through a symbolic link, never blocking on a
// FIFO. Nothing (and the reason in `problem`, path included) for a link, a FIFO, a device or a folder.
std::FILE* open_regular_for_writing(const std::string& path, bool append, std::string& problem);
bool file_exists(const std::string& path);
bool remove_file(const std::string& path);
std::vector<std::string> list_files(const std::string& dir);

// The system clipboard when a video subsystem is up, else a process-local one (headless, tests).
std::string clipboard_text();
void set_clipboard_text(const std::string& text);

} // namespace eng
