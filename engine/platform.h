// Platform odds and ends: the data folder, whole-file reads and atomic writes, the clipboard.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace eng {

// $XDG_DATA_HOME/paperduel, else ~/.local/share/paperduel; created when missing.
std::string default_data_dir();
bool ensure_dir(const std::string& dir);

std::optional<std::string> read_file(const std::string& path);
// Temporary file in the same folder, flushed to disk, then renamed over the target.
bool write_file_atomic(const std::string& path, const std::string& bytes);
bool file_exists(const std::string& path);
bool remove_file(const std::string& path);
std::vector<std::string> list_files(const std::string& dir);

// The system clipboard when a video subsystem is up, else a process-local one (headless, tests).
std::string clipboard_text();
void set_clipboard_text(const std::string& text);

} // namespace eng
