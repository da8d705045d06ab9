/*
 * Draws uniform numbers from one seeded engine; an empty or reversed range returns its lower bound
 * without using up a draw.
 */
#include "base/random.h"

namespace base {

int Random::range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // This distribution includes both ends: range(0, 3) gives 0, 1 or 2.
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(engine_);
}

float Random::range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  std::uniform_real_distribution<float> d(minInclusive, maxInclusive);
  float v = d(engine_);
  return v > maxInclusive ? maxInclusive : v;
}

}  // namespace base
