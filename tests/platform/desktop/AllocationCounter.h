// Counts C++ heap allocations while switched on, so a test can show a steady frame makes none.
// Replaces the global operator new of the desktop test executable.
#pragma once

namespace wumple::platform::testing {

// False in sanitizer builds, which keep their own operator new.
bool CanCountAllocations();
void CountAllocations(bool on);
long AllocationCount();

}  // namespace wumple::platform::testing
