// These libraries keep caches for the life of the process, through pointers that LeakSanitizer cannot follow.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n"
           "leak:_dri.so\n"
           "leak:libgallium\n"
           "leak:libLLVM\n"
           "leak:libEGL\n";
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
