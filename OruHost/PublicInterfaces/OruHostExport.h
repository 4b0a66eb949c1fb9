// Symbol visibility of the host library: everything is hidden unless marked.
#pragma once

#if defined(_WIN32)
#if defined(ORUHOST_BUILDING)
#define ORUHOST_API __declspec(dllexport)
#else
#define ORUHOST_API __declspec(dllimport)
#endif
#else
#define ORUHOST_API __attribute__((visibility("default")))
#endif
