// The engine's log: warnings and errors go to stderr and to log.txt in the data folder.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Info, Warning, Error };

void log_info(std::string_view msg);
void log_warning(std::string_view msg);
void log_error(std::string_view msg);

// Also writes to this file from now on (appending); empty path stops file logging.
void set_log_file(const std::string& path);
// Tests capture lines here; the returned id removes the sink.
int add_log_sink(std::function<void(LogLevel, std::string_view)> sink);
void remove_log_sink(int id);
// Info lines are quiet unless asked for.
void set_log_verbose(bool on);

} // namespace eng
