// Read by the leak checker of the sanitize build. Fontconfig keeps its configuration for the life of the process,
// behind offsets that the checker cannot follow. Freeing it at exit is not safe: Pango's own threads may still use it.
// NOLINTBEGIN(bugprone-reserved-identifier)

extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" [[gnu::visibility("default")]] const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// NOLINTEND(bugprone-reserved-identifier)
