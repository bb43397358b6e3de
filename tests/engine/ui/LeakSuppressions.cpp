// The system's message-bus library, which the video driver opens on X11, keeps a buffer it
// never frees; the leak checker of sanitizer builds is told to look past it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
