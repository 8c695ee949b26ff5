/*
 * Checks parsing in platform::XmlDocument and the XmlNode accessors. A parse must reject malformed
 * input and leave the document empty with an error, even when a document was loaded before. Text
 * comes out as UTF-8 whatever encoding the declaration names, children count elements only, and
 * text succeeds only for elements holding text or one CDATA section, leaving its output untouched
 * on failure. A null node answers with null nodes, a count of zero or empty text.
 */
#include "platform/XmlDocument.h"

#include <gtest/gtest.h>

using platform::XmlDocument;
using platform::XmlNode;

namespace {

TEST(XmlDocument, RejectsWhatIsNotWellFormed)
{
    // Empty input, HTML with an unclosed br, crossed tags, two roots, bare text and a UTF-8
    // sequence cut short must all fail.
    const char* bad[] = {
        "",
        "<html><body><p>Server error<br></body></html>",
        "<a><b></a>",
        "<a>1</a><b>2</b>",
        "just text",
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><a>\xE6\xB1</a>", // cut UTF-8 sequence
    };
    for (const char* text : bad) {
        XmlDocument doc;
        std::string error;
        EXPECT_FALSE(doc.parse(text, &error)) << text;
        EXPECT_TRUE(doc.isEmpty());
        EXPECT_TRUE(doc.root().isNull());
        EXPECT_FALSE(error.empty());
    }
}

TEST(XmlDocument, FailedParseDropsThePreviousDocument)
{
    XmlDocument doc;
    ASSERT_TRUE(doc.parse("<a><b>1</b></a>"));
    // The failed parse must not keep the earlier root.
    EXPECT_FALSE(doc.parse("<a>"));
    EXPECT_TRUE(doc.root().isNull());
}

TEST(XmlDocument, EncodingComesFromTheDeclarationAndDefaultsToUtf8)
{
    struct Case {
        const char* name;
        std::string bytes;
    };
    // "江苏" in GBK is BD AD CB D5; in UTF-8 E6 B1 9F E8 8B 8F.
    const Case cases[] = {
        {"gbk", "<?xml version=\"1.0\" encoding=\"GBK\"?><r>\xBD\xAD\xCB\xD5</r>"},
        {"utf8_declared", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><r>\xE6\xB1\x9F\xE8\x8B\x8F</r>"},
        {"no_declaration", "<r>\xE6\xB1\x9F\xE8\x8B\x8F</r>"},
        {"entities", "<r>&#x6C5F;&#33487;</r>"},
    };
    // With GBK declared the bytes are converted, without a declaration UTF-8 is assumed, and hex
    // or decimal character references give the same two characters.
    for (const Case& c : cases) {
        XmlDocument doc;
        ASSERT_TRUE(doc.parse(c.bytes)) << c.name;
        std::string text;
        ASSERT_TRUE(doc.root().text(text)) << c.name;
        EXPECT_EQ(text, "\xE6\xB1\x9F\xE8\x8B\x8F") << c.name;
    }
}

TEST(XmlDocument, ChildrenByNameAndIndexCountElementsOnly)
{
    XmlDocument doc;
    // The comment, whitespace and loose text are not children, so root has three: x, y and x.
    ASSERT_TRUE(doc.parse("<root>\n  <x>1</x>\n  <!-- note -->\n  <y>2</y>\n  <x>3</x>\n  text\n</root>"));
    const XmlNode root = doc.root();
    EXPECT_EQ(root.name(), "root");
    EXPECT_EQ(root.childCount(), 3);
    ASSERT_EQ(root.children().size(), 3u);
    EXPECT_EQ(root.childAt(1).name(), "y");
    // Indexes past the end or below zero give a null node, and lookups on a null node stay null
    // with no children.
    EXPECT_TRUE(root.childAt(3).isNull());
    EXPECT_TRUE(root.childAt(-1).isNull());

    std::string text;
    ASSERT_TRUE(root.child("x").text(text));
    EXPECT_EQ(text, "1"); // the first of that name
    EXPECT_TRUE(root.child("z").isNull());
    EXPECT_TRUE(root.child("z").child("x").isNull());
    EXPECT_EQ(root.child("z").childCount(), 0);
}

TEST(XmlDocument, ElementTextRule)
{
    struct Case {
        const char* element;
        bool ok;
        const char* text;
    };
    // text succeeds for plain text, one CDATA section kept literally, decoded entities, empty
    // elements and text beside a comment, keeping whitespace; it fails when a child element or
    // text mixed with CDATA is present.
    const Case cases[] = {
        {"<e>plain</e>", true, "plain"},
        {"<e><![CDATA[<b>&amp;</b>]]></e>", true, "<b>&amp;</b>"},
        {"<e>a &amp; b &lt; c</e>", true, "a & b < c"},
        {"<e/>", true, ""},
        {"<e></e>", true, ""},
        {"<e>  lead and trail  </e>", true, "  lead and trail  "},
        {"<e><!-- c -->x</e>", true, "x"},
        {"<e><c>1</c></e>", false, ""},
        {"<e>x<c/></e>", false, ""},
        {"<e>x<![CDATA[y]]></e>", false, ""},
    };
    for (const Case& c : cases) {
        XmlDocument doc;
        ASSERT_TRUE(doc.parse(std::string("<r>") + c.element + "</r>")) << c.element;
        std::string text = "untouched";
        EXPECT_EQ(doc.root().child("e").text(text), c.ok) << c.element;
        EXPECT_EQ(text, c.ok ? c.text : "untouched") << c.element;
    }
    std::string text = "x";
    EXPECT_TRUE(XmlNode().text(text)); // a missing element reads as empty
    EXPECT_EQ(text, "");
}

TEST(XmlDocument, ExternalEntitiesAreNotFetchedOrExpanded)
{
    XmlDocument doc;
    // The entity names a local file; parse still succeeds, but the element using it gives no text,
    // so nothing from the file is put in.
    const char* text = "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/hostname\">]><r><e>&x;</e></r>";
    ASSERT_TRUE(doc.parse(text));
    std::string value = "untouched";
    EXPECT_FALSE(doc.root().child("e").text(value));
    EXPECT_EQ(value, "untouched");
}

} // namespace
