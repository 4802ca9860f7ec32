#pragma once
// A link header that reaches up into the start-up context: the check must refuse it.
#include "app/AppContext.h"
