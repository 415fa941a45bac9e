#pragma once
// A read-only XML document for level files: load, select single nodes by XPath, read names, texts and
// element children.
#include <memory>
#include <string>
#include <vector>

namespace plat {

class XmlNode {
 public:
  XmlNode() = default;
  bool IsNull() const { return !impl_; }
  explicit operator bool() const { return !IsNull(); }

  // First node in document order that the expression selects from this node, or a null node.
  // An invalid expression selects nothing.
  XmlNode SelectSingleNode(const char* xpath) const;
  // Element or attribute name.
  std::string Name() const;
  // The string value of the node (all descendant text for an element), trimmed of leading and trailing
  // blanks and narrowed to 8-bit characters (the low byte of each UTF-16 unit).
  std::string Text() const;
  // Element children in document order.
  std::vector<XmlNode> ChildElements() const;

  struct Impl;
  explicit XmlNode(std::shared_ptr<Impl> impl) : impl_(std::move(impl)) {}

 private:
  std::shared_ptr<Impl> impl_;
};

class XmlDocument {
 public:
  XmlDocument();
  ~XmlDocument();
  XmlDocument(const XmlDocument&) = delete;
  XmlDocument& operator=(const XmlDocument&) = delete;

  // Loads a host file path; false when it is missing or not well-formed.
  bool Load(const std::string& hostPath);
  bool LoadString(const std::string& text);
  XmlNode SelectSingleNode(const char* xpath) const;
  XmlNode Root() const;

 private:
  struct Doc;
  std::shared_ptr<Doc> doc_;
};

}  // namespace plat
