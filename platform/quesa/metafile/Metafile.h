#pragma once

#include <string>
#include <string_view>

#include "platform/quesa/scene/Shapes.h"

namespace quesa {

struct Metafile {
    std::vector<std::shared_ptr<Shape>> shapes;
    std::string complaint;  // Where and why reading stopped; empty when it reached the end.
};

// Reads 3DMF text up to the first object that cannot be read. Groups that are open there keep what they have so far.
// Whatever the text, the time and memory for reading and for drawing it stay in proportion to its length.
Metafile ReadMetafile(std::string_view text);

}  // namespace quesa
