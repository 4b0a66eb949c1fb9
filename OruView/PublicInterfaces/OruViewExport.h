// Symbol visibility of the library: everything is hidden unless marked.
#pragma once

#if defined(_WIN32)
#if defined(ORUVIEW_BUILDING)
#define ORUVIEW_API __declspec(dllexport)
#else
#define ORUVIEW_API __declspec(dllimport)
#endif
#else
#define ORUVIEW_API __attribute__((visibility("default")))
#endif

// The framework name under which the library's classes and interfaces are registered.
#define ORUVIEW_FRAMEWORK "OruView"
