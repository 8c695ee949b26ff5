/*
 * Wraps a libxml2 tree. XmlDocument owns the parsed document and frees it on clear, on a new parse
 * or on destruction. XmlNode is a bare pointer into that tree, used to walk child elements and
 * read leaf text. Every XmlNode method treats a null pointer as a missing element, so lookups can
 * be chained without checks. Nodes taken from a document dangle once it is cleared or parses
 * again.
 */
#include "platform/XmlDocument.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <climits>
#include <mutex>

namespace platform {
namespace {

void initLibxmlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { xmlInitParser(); });
}

bool isElement(const xmlNode* n)
{
    return n->type == XML_ELEMENT_NODE;
}

bool isText(const xmlNode* n)
{
    return n->type == XML_TEXT_NODE || n->type == XML_CDATA_SECTION_NODE;
}

// Comments and processing instructions carry no content of the element.
bool isIgnorable(const xmlNode* n)
{
    return n->type == XML_COMMENT_NODE || n->type == XML_PI_NODE;
}

} // namespace

std::string XmlNode::name() const
{
    return m_node && m_node->name ? reinterpret_cast<const char*>(m_node->name) : std::string();
}

XmlNode XmlNode::child(std::string_view name) const
{
    if (!m_node)
        return {};
    for (xmlNode* c = m_node->children; c; c = c->next) {
        if (!isElement(c))
            continue;
        const char* n = reinterpret_cast<const char*>(c->name);
        if (n && std::string_view(n) == name)
            return XmlNode(c);
    }
    return {};
}

std::vector<XmlNode> XmlNode::children() const
{
    std::vector<XmlNode> out;
    if (!m_node)
        return out;
    for (xmlNode* c = m_node->children; c; c = c->next)
        if (isElement(c))
            out.emplace_back(c);
    return out;
}

int XmlNode::childCount() const
{
    int count = 0;
    if (m_node)
        for (xmlNode* c = m_node->children; c; c = c->next)
            count += isElement(c) ? 1 : 0;
    return count;
}

XmlNode XmlNode::childAt(int index) const
{
    if (!m_node || index < 0)
        return {};
    // index counts down on element children only: for index 2 the third element comes back, and
    // text or comment nodes in between are passed over.
    for (xmlNode* c = m_node->children; c; c = c->next)
        if (isElement(c) && index-- == 0)
            return XmlNode(c);
    return {};
}

bool XmlNode::text(std::string& text) const
{
    if (!m_node) {
        text.clear();
        return true;
    }
    // Exactly one text or CDATA node is text; child elements or several
    // nodes are not.
    const xmlNode* single = nullptr;
    int nodes = 0;
    bool hasOther = false;
    // Comments and processing instructions are skipped, so "<a>x<!--c-->y</a>" has two text nodes
    // and fails, while "<a><!--c-->x</a>" reads as "x".
    for (const xmlNode* c = m_node->children; c; c = c->next) {
        if (isIgnorable(c))
            continue;
        if (!isText(c))
            hasOther = true;
        ++nodes;
        single = c;
    }
    if (nodes == 0) {
        text.clear();
        return true;
    }
    if (nodes == 1 && !hasOther) {
        // A text node with no content reads as an empty string.
        text = single->content ? reinterpret_cast<const char*>(single->content) : "";
        return true;
    }
    return false;
}

XmlDocument::XmlDocument()
{
    initLibxmlOnce();
}

XmlDocument::~XmlDocument()
{
    clear();
}

void XmlDocument::clear()
{
    if (m_doc) {
        xmlFreeDoc(m_doc);
        m_doc = nullptr;
    }
}

bool XmlDocument::parse(std::string_view bytes, std::string* error)
{
    clear();
    // libxml2 takes the length as int, so larger input is refused before the cast.
    if (bytes.size() > static_cast<size_t>(INT_MAX)) {
        if (error)
            *error = "document too large";
        return false;
    }
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt) {
        if (error)
            *error = "cannot create an XML parser";
        return false;
    }
    // No network access while parsing, no messages on stderr, short texts
    // stored compactly (the document is only read); entities of a
    // DTD are not expanded (an entity reference then reads as non-text).
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_COMPACT;
    m_doc = xmlCtxtReadMemory(ctxt, bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr, options);
    // Success needs both a returned document and the context's wellFormed flag; if either is
    // missing, any partial tree is freed.
    bool ok = m_doc != nullptr && ctxt->wellFormed;
    if (!ok) {
        if (error) {
            const xmlError* e = xmlCtxtGetLastError(ctxt);
            *error = e && e->message ? e->message : "not a well-formed XML document";
        }
        clear();
    } else if (!xmlDocGetRootElement(m_doc)) {
        ok = false;
        if (error)
            *error = "no root element";
        clear();
    }
    // The context is freed on every path only after the error text has been copied out, because
    // the message belongs to the context.
    xmlFreeParserCtxt(ctxt);
    return ok;
}

XmlNode XmlDocument::root() const
{
    return m_doc ? XmlNode(xmlDocGetRootElement(m_doc)) : XmlNode();
}

} // namespace platform
