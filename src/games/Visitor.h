#pragma once
#include "friends/VisitorPlace.h"
