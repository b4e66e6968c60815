// Linked into every test executable. Some system libraries keep process-wide caches until exit; those
// are not our leaks.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n"
           "leak:libSDL2\n"
           "leak:libdbus\n";
}
