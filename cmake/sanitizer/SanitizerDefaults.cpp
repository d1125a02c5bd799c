// The options every program of a sanitizer build runs with, whoever starts it: CTest, the listing of the
// test cases at build time, a test that starts another program, or a person. ASAN_OPTIONS, LSAN_OPTIONS
// and UBSAN_OPTIONS in the environment still override them.

extern "C" {

__attribute__((used, visibility("default"))) const char* __asan_default_options() {
    return "detect_leaks=1";
}

__attribute__((used, visibility("default"))) const char* __lsan_default_options() {
    return "suppressions=" VRK_LSAN_SUPPRESSIONS;
}

__attribute__((used, visibility("default"))) const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}
}
