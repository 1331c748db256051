// The system the program was built for, as a user would name it in a sentence.
#pragma once

#if defined(__EMSCRIPTEN__)
constexpr const char* ON_THIS_SYSTEM = "in the browser";
#elif defined(_WIN32)
constexpr const char* ON_THIS_SYSTEM = "on Windows";
#elif defined(__APPLE__)
constexpr const char* ON_THIS_SYSTEM = "on macOS";
#elif defined(__linux__)
constexpr const char* ON_THIS_SYSTEM = "on Linux";
#else
constexpr const char* ON_THIS_SYSTEM = "on this system";
#endif
