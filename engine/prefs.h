// The preference store: int and string values by key, saved explicitly and atomically as one JSON
// object in prefs.json. A file that does not parse is moved aside, never overwritten; a file that cannot be
// read, or a broken one that cannot be moved, stays as it is and the store then never saves over it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace eng {

class Preferences {
  public:
    // Reads <folder>/prefs.json; an empty folder means memory only (tests).
    explicit Preferences(std::string folder = {});

    bool has(const std::string& key) const { return values_.contains(key); }
    int get_int(const std::string& key, int fallback = 0) const;
    std::string get_string(const std::string& key, const std::string& fallback = {}) const;
    void set_int(const std::string& key, int v) { values_[key] = v; }
    void set_string(const std::string& key, std::string v) { values_[key] = std::move(v); }
    void remove(const std::string& key) { values_.erase(key); }
    void remove_all() { values_.clear(); }
    // Writes a temporary file, flushes it and renames it over prefs.json. False (with a log line) on
    // failure, leaving the previous file intact; false without writing while the file is kept.
    bool save() const;

    const std::string& path() const { return path_; }
    // prefs.json is there but could not be read or moved aside: this run works on an empty store that is
    // never saved over the file.
    bool file_kept() const { return file_kept_; }

  private:
    void load();
    void set_aside_broken();
    void read_values(const std::string& text);
    std::string path_;
    bool file_kept_ = false;
    std::map<std::string, std::variant<int, std::string>> values_;
};

} // namespace eng
