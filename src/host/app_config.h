#pragma once
// Fixed facts about this build of the application.

namespace host {

// The application's package identifier (also part of the "start_notify" store key).
inline constexpr const char* kPackageId = "com.olvarin.farm";
// The region reported when the locale names none.
inline constexpr const char* kFallbackRegion = "us";

}  // namespace host
