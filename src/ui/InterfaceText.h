#pragma once
// Moved to the text layer, which the wallet's names use too.
#include "text/InterfaceText.h"
