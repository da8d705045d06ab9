#pragma once
// What the game asks of the device it runs on.
#include <string>

namespace host {

struct ScreenSize {
  int width = 1280;
  int height = 720;
};

class Device {
 public:
  virtual ~Device() = default;
  // Generated once and kept in the data folder; empty if the platform refuses one.
  virtual std::string uniqueId() = 0;
  // Two-letter lower-case region code from the locale ("vn" for vi_VN).
  virtual std::string regionCode() = 0;
  virtual std::string packageId() = 0;
  virtual std::string installerId() = 0;
  virtual ScreenSize screenSize() = 0;
  virtual void setKeepAwake(bool on) = 0;
};

}  // namespace host
