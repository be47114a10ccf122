#pragma once
// The encoding lives in the platform layer, where every subsystem can reach it.
#include "platform/ReferenceDate.h"
