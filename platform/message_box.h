#pragma once
// Modal error boxes.
#include <string>
#include <utility>
#include <vector>

namespace plat {

class IMessageBox {
 public:
  virtual ~IMessageBox() = default;
  // Shows a modal box with an OK button; returns when it is dismissed.
  virtual int Show(const char* text, const char* caption) = 0;
};

// Keeps every box so tests can assert on them; returns at once.
class RecordingMessageBox : public IMessageBox {
 public:
  struct Box {
    std::string text;
    std::string caption;
  };
  int Show(const char* text, const char* caption) override {
    boxes.push_back({text ? text : "", caption ? caption : ""});
    return 0;
  }
  std::vector<Box> boxes;
};

}  // namespace plat
