/*
 * Declares the record that describes the Light3D class to the host.
 */
#pragma once

#include "host/ClassRecords.h"

extern ClassDefinition light3DClass;
