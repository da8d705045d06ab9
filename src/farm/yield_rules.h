#pragma once
// The orchards' and pens' arithmetic is the model's (model/yield_rules.h); the farm's views and
// their tests read it from here too.
#include "model/yield_rules.h"
