// These libraries keep caches for the life of the process, through pointers that LeakSanitizer cannot follow.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n"
           "leak:_dri.so\n"
           "leak:libgallium\n"
           "leak:libLLVM\n"
           "leak:libEGL\n";
}

// These libraries synchronise their threads in ways that ThreadSanitizer cannot see, since they are not built
// with it: fontconfig's start-up thread, GLib's slices, the software GL driver's worker, the HTTP server's
// pool. The promises that the thread tests fulfil at thread exit are kept inside the standard library, which
// is not built with it either.
extern "C" __attribute__((visibility("default"))) const char* __tsan_default_suppressions() {
    return "race:libfontconfig.so\n"
           "race:libglib-2.0.so\n"
           "race:libgobject-2.0.so\n"
           "race:libpango-1.0.so\n"
           "race:libpangoft2-1.0.so\n"
           "race:libpangocairo-1.0.so\n"
           "race:libharfbuzz.so\n"
           "race:librsvg-2.so\n"
           "race:libcairo.so\n"
           "race:swrast_dri.so\n"
           "race:libgallium\n"
           "race:libcpp-httplib.so\n"
           "race:foundation/UThreadTest.cpp\n";
}

extern "C" __attribute__((visibility("default"))) const char* __lsan_default_options() {
    return "print_suppressions=0";
}

#ifdef __SANITIZE_ADDRESS__
// Keeps the GL driver loaded after its last window has closed, so that its allocations still bear its name.
extern "C" __attribute__((visibility("default"))) int dlclose(void*) {
    return 0;
}
#endif
