// Read by the leak checker of sanitized builds: the D-Bus library that SDL opens for the screen
// saver keeps its connection past SDL_Quit, which is no leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
