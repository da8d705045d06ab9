#pragma once
// The order board's fixed rules are the model's (model/order_rules.h).
#include "model/order_rules.h"
