// Symbol visibility of the host's Qt backend: everything is hidden unless marked.
#pragma once

#define ORUHOSTQT_API __attribute__((visibility("default")))
