// What the main record holds, for tests to compare with the events they expect.
#pragma once

#include <string>
#include <vector>

// The view events recorded so far, one "<event> <id>" per entry that carries both
// ("OnSelect 3&B"), in order.
std::vector<std::string> OruTestRecordedEvents();
