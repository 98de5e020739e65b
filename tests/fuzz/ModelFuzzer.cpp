// Reads its input as 3DMF text, then renders and picks it from near and far.

#include <cstdlib>

#include "devhost/Control.h"
#include "platform/windows/Simulation.h"

using namespace devhost;

namespace {

constexpr int32_t kSide = 15;

// Whatever is drawn can be picked.
void RenderAndPick(const Control& space, const Object& model) {
    space.Redraw();
    const Image image = space.Pixels();
    for (const int32_t at : {2, kSide / 2}) {
        const bool isDrawn = image.At(at, at) != space.Get<Color>("SkyColor");
        if (space.Call<Object>("FindObject", at, at) != model && isDrawn) std::abort();
    }
    space.Call<Object>("FindPoint", 0, kSide / 2);
}

void Exercise(const std::string& text) {
    const Simulation swallowsReports;
    Window window(kSide, kSide);
    const Control space(window, "Mx3DSpace", {0, 0, kSide, kSide});
    space.Set("FieldOfView", 90);
    space.Set("Hither", 0);
    space.Open();

    const Object model = Host::Current().New("Object3D");
    model.Call("AddShapeFromString", text);
    space.Get<Object>("Objects").Call("Append", model);
    for (const double distance : {40.0, 1.5}) {
        model.Get<Object>("Position").Set("Z", -distance);
        RenderAndPick(space, model);
        model.Call("Pitch", -1.0);
        space.Set("FogVisible", true);
    }
    space.Set("Wireframe", true);
    space.Redraw();
}

}  // namespace

// The plug-in must be there before fuzzing starts, or its coverage would not count.
extern "C" __attribute__((visibility("default"))) int LLVMFuzzerInitialize(int*, char***) {
    static Host host;
    host.Load("Prismel");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Exercise(std::string(data, data + size));
    if (!Host::Current().heap.FaultsAndLeaks().empty()) std::abort();
    return 0;
}
