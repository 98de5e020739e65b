// The control SpriteSurface.
#pragma once

#include "host/ControlRecords.h"

extern ControlDefinition surfaceControl;

// These refer to entries of one array by index, so order matters.
extern const EventDefinition& paintTileEvent;
extern const EventDefinition& nextFrameEvent;
extern const EventDefinition& collisionEvent;
