// The AI base is header-only apart from this unit, which gives the library
// its object file.
#include "ai/AIBase.h"
