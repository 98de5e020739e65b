#pragma once

#include <stdexcept>

namespace devhost {

// Something that the application asked of the host and that cannot be done: an unknown name, a missing file.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace devhost
