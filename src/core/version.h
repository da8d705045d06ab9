#pragma once
namespace olv {
// The game's version, as printed by `olvarin --version`.
const char* gameVersion();
}  // namespace olv
