// The UI font (DejaVu Sans), compiled into the binary at build time.
#pragma once

#include <cstddef>

namespace wumple::platform {

extern const unsigned char kUiFontData[];
extern const std::size_t kUiFontSize;

}  // namespace wumple::platform
