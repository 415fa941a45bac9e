/*
 * Wraps pugixml behind node handles that share ownership of the parsed document. Each load starts
 * a fresh Doc and records in it whether parsing produced a root element; until that flag is set,
 * the document's queries return null nodes. Every non-null node made here also holds its Doc, so
 * it stays usable after a later load or the document's destruction.
 */
#include "platform/xml.h"

#include <new>
#include <pugixml.hpp>

#include "platform/file_system.h"

namespace plat {

struct XmlDocument::Doc {
  pugi::xml_document doc;
  bool loaded = false;
};

struct XmlNode::Impl {
  std::shared_ptr<void> owner;  // keeps the document alive
  pugi::xml_node node;
  // Set only when an XPath expression hits an attribute. The node field is then empty, so the
  // methods below test this field first.
  pugi::xml_attribute attribute;
};

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string Trim(const std::string& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

// UTF-8 to 8-bit: decode each code point, split it into UTF-16 units and keep the low byte of each.
std::string Narrow(const std::string& utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    std::uint32_t cp = c;
    std::size_t len = 1;
    // The lead byte gives the length and the top bits. For example 0xC3 0xA9 starts with 3 and
    // becomes (3 << 6) | 0x29 = 0xE9.
    if (c >= 0xF0) {
      cp = c & 0x07;
      len = 4;
    } else if (c >= 0xE0) {
      cp = c & 0x0F;
      len = 3;
    } else if (c >= 0xC0) {
      cp = c & 0x1F;
      len = 2;
    }
    // A sequence cut off by the end of the string is kept as its single lead byte, so the next
    // loop cannot read past the end.
    if (i + len > utf8.size()) len = 1, cp = c;
    for (std::size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += len;
    // Beyond 16 bits one code point gives two characters: U+1F600 has v = 0xF600, units 0xD83D and
    // 0xDE00, and so the bytes 0x3D and 0x00.
    if (cp >= 0x10000) {
      const std::uint32_t v = cp - 0x10000;
      out += static_cast<char>((0xD800 + (v >> 10)) & 0xFF);
      out += static_cast<char>((0xDC00 + (v & 0x3FF)) & 0xFF);
    } else {
      out += static_cast<char>(cp & 0xFF);
    }
  }
  return out;
}

// Appends the text of every descendant in document order. It walks by child, sibling and parent links
// rather than recursing, so that a file nesting elements hundreds of thousands deep cannot run out of stack.
void CollectText(const pugi::xml_node& root, std::string& out) {
  pugi::xml_node node = root.first_child();
  while (node) {
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
      out += node.value();
    } else if (node.type() == pugi::node_element && node.first_child()) {
      node = node.first_child();
      continue;
    }
    // Climbs until some ancestor has a next sibling. Reaching root ends the walk before root's own
    // siblings are looked at, so text after the element is not collected.
    while (!node.next_sibling()) {
      node = node.parent();
      if (node == root) return;
    }
    node = node.next_sibling();
  }
}

XmlNode Select(const std::shared_ptr<void>& owner, const pugi::xml_node& from, const char* xpath) {
  if (!from || !xpath) return XmlNode();
  pugi::xpath_node hit;
  try {
    pugi::xpath_query query(xpath);
    hit = query.evaluate_node(from);
  } catch (const pugi::xpath_exception&) {
    return XmlNode();  // an invalid expression selects nothing
  }
  if (!hit) return XmlNode();
  auto impl = std::make_shared<XmlNode::Impl>();
  impl->owner = owner;
  impl->node = hit.node();
  impl->attribute = hit.attribute();
  return XmlNode(impl);
}

}  // namespace

XmlNode XmlNode::SelectSingleNode(const char* xpath) const {
  // An attribute has no subtree to search, so the result is null.
  if (!impl_ || impl_->attribute) return XmlNode();
  return Select(impl_->owner, impl_->node, xpath);
}

std::string XmlNode::Name() const {
  if (!impl_) return std::string();
  if (impl_->attribute) return impl_->attribute.name();
  return impl_->node.name();
}

std::string XmlNode::Text() const {
  if (!impl_) return std::string();
  std::string raw;
  if (impl_->attribute) {
    raw = impl_->attribute.value();
  } else if (impl_->node.type() == pugi::node_pcdata || impl_->node.type() == pugi::node_cdata) {
    raw = impl_->node.value();
  } else {
    CollectText(impl_->node, raw);
  }
  // Trimming comes first because narrowing can create blanks: U+0120 becomes 0x20, which would
  // then be cut from either end.
  return Narrow(Trim(raw));
}

std::vector<XmlNode> XmlNode::ChildElements() const {
  std::vector<XmlNode> out;
  if (!impl_ || impl_->attribute) return out;
  for (pugi::xml_node child = impl_->node.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    auto impl = std::make_shared<Impl>();
    impl->owner = impl_->owner;
    impl->node = child;
    out.emplace_back(impl);
  }
  return out;
}

XmlDocument::XmlDocument() : doc_(std::make_shared<Doc>()) {}
XmlDocument::~XmlDocument() = default;

bool XmlDocument::Load(const std::string& hostPath) {
  // Replaced before the file is checked, so a failed load leaves an empty document, not the
  // previous one, while nodes from the earlier load keep theirs.
  doc_ = std::make_shared<Doc>();
  if (!IsRegularFile(hostPath)) return false;
  const pugi::xml_parse_result result = doc_->doc.load_file(hostPath.c_str(), pugi::parse_default, pugi::encoding_auto);
  // The reader reports running out of memory as a result: it is the same failure as anywhere else.
  if (result.status == pugi::status_out_of_memory) throw std::bad_alloc();
  doc_->loaded = static_cast<bool>(result) && doc_->doc.document_element();
  return doc_->loaded;
}

bool XmlDocument::LoadString(const std::string& text) {
  doc_ = std::make_shared<Doc>();
  // Passed as a C string, so parsing stops at the first zero character.
  const pugi::xml_parse_result result = doc_->doc.load_string(text.c_str());
  doc_->loaded = static_cast<bool>(result) && doc_->doc.document_element();
  return doc_->loaded;
}

XmlNode XmlDocument::SelectSingleNode(const char* xpath) const {
  if (!doc_->loaded) return XmlNode();
  // The search starts above the root element, so a relative path must begin with the root's own
  // name; from Root() it begins with a child's.
  return Select(std::static_pointer_cast<void>(doc_), doc_->doc, xpath);
}

XmlNode XmlDocument::Root() const {
  if (!doc_->loaded) return XmlNode();
  auto impl = std::make_shared<XmlNode::Impl>();
  impl->owner = doc_;
  impl->node = doc_->doc.document_element();
  return XmlNode(impl);
}

}  // namespace plat
