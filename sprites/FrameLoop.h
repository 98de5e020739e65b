#pragma once

#include "sprites/SurfaceState.h"

// One frame at once: the keyboard, NextFrame, collisions, drawing.
void PlayFrame(SurfaceState& surface);

// Frames at the surface's pace and one window message a turn, until the surface is stopped or closed. It never sleeps.
void RunFrames(SurfaceState& surface);
