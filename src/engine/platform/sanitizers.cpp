// What a build with the address sanitizer needs in order to report our leaks and only ours.
#if __has_feature(address_sanitizer)

// GL drivers are unloaded before the leak check runs, which would make all that they still hold look leaked.
extern "C" int dlclose(void*) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

#endif
