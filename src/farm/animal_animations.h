#pragma once
// The animals' named animations: "doi" (hungry: wandering about the pen, looking for food),
// "an" (eating: pecking or grazing on the spot), "thuhoach" (ready: happy hops) and "1" (the
// short idle flourish RandomAnim gives one figure now and then). The pen swaps the figures'
// sprites to match the look; these move them.
namespace olv {

// Safe to call more than once.
void registerAnimalAnimations();

}  // namespace olv
