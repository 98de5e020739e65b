/*
 * Declares the control definition that Prismel registers with the host at start.
 */
#pragma once

#include "host/ControlRecords.h"

extern ControlDefinition mx3DSpaceControl;
