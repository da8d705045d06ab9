#pragma once
// The upgrade prices are the model's (model/upgrade_rules.h).
#include "model/upgrade_rules.h"
