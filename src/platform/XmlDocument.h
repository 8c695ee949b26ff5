// A strict XML reader over libxml2. The encoding comes from the document's
// declaration (UTF-8 when there is none); all text comes out as UTF-8.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct _xmlNode;
struct _xmlDoc;

namespace platform {

// A view of one element of an XmlDocument; valid while the document holds
// the same parse. A null node stands for a missing element: asking it for
// children yields null nodes and its text is empty.
class XmlNode final {
public:
    XmlNode() = default;
    explicit XmlNode(_xmlNode* node) : m_node(node) {}

    bool isNull() const { return m_node == nullptr; }
    explicit operator bool() const { return m_node != nullptr; }
    std::string name() const;

    // First child element with that name, or a null node.
    XmlNode child(std::string_view name) const;
    // Child elements in document order (text, comments and the like are not
    // counted).
    std::vector<XmlNode> children() const;
    int childCount() const;
    XmlNode childAt(int index) const;

    // The element's text: one text or CDATA node gives its content; no
    // content (or a null node) gives an empty string. Anything else (child
    // elements, several nodes) is an error: false, and text is untouched.
    bool text(std::string& text) const;

private:
    _xmlNode* m_node = nullptr;
};

class XmlDocument final {
public:
    XmlDocument();
    ~XmlDocument();
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    // Parses the bytes, replacing the previous document. A document that is
    // not well formed leaves the object empty and returns false.
    bool parse(std::string_view bytes, std::string* error = nullptr);
    void clear();
    bool isEmpty() const { return m_doc == nullptr; }

    XmlNode root() const;

private:
    _xmlDoc* m_doc = nullptr;
};

} // namespace platform
