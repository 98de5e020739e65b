// How far a model in 3DMF text reaches. The library's interface cannot tell a model's size, so a tool that frames a
// model, such as devhost, asks this part of the library's models instead of reading them itself.
#pragma once

#include <string>
#include <string_view>

namespace quesa {

struct ModelExtent {
    struct {
        double x = 0, y = 0, z = 0;
    } centre;               // Of the box that holds every finite vertex.
    double radius = 0;      // From the centre to the farthest finite vertex; 0 when the model draws nothing.
    std::string complaint;  // Where and why reading stopped; empty when it reached the end.
};

// Reads the text as an object's shape reads it, and measures what it draws.
ModelExtent MeasureModel(std::string_view text);

}  // namespace quesa
