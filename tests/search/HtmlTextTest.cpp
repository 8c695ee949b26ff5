// Escaping of service values and the one kind of markup titles may keep.
#include "search/HtmlText.h"

#include <gtest/gtest.h>

namespace {

// Each row pairs a raw title with the exact HTML TitleHtml must return. A span is kept only when
// its class is h, in any letter case and whether quoted or not, and it is always rewritten in
// lower case with double quotes. Anything else is escaped: other classes, extra attributes, other
// tags, and tags inside a kept span. The characters &, " and ' become entities.
TEST(HtmlText, TitleKeepsOnlyBalancedHighlightSpans)
{
    const struct {
        const char* title;
        const char* html;
    } cases[] = {
        {"plain 连衣裙", "plain 连衣裙"},
        {"a<span class=h>b</span>c", "a<span class=\"h\">b</span>c"},
        {"a<span class=\"H\">b</span>c", "a<span class=\"h\">b</span>c"},
        {"a<SPAN CLASS='h'>b</SPAN>c", "a<span class=\"h\">b</span>c"},
        {"<span class=h>x</span><span class=H>y</span>", "<span class=\"h\">x</span><span class=\"h\">y</span>"},
        // An unclosed highlight is closed at the end of the title.
        {"a<span class=h>b", "a<span class=\"h\">b</span>"},
        // A closing tag without an opening one is text.
        {"a</span>b", "a&lt;/span&gt;b"},
        // Other classes, attributes and tags are text.
        {"<span class=x>b</span>", "&lt;span class=x&gt;b&lt;/span&gt;"},
        {"<span class=h onclick=alert(1)>b</span>", "&lt;span class=h onclick=alert(1)&gt;b&lt;/span&gt;"},
        {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
        {"<span class=h><img src=x onerror=alert(1)></span>",
         "<span class=\"h\">&lt;img src=x onerror=alert(1)&gt;</span>"},
        {"A&B \"q\" 'r'", "A&amp;B &quot;q&quot; &#39;r&#39;"},
        {"", ""},
    };
    for (const auto& c : cases) {
        // SCOPED_TRACE puts the input title into any failure from this pass, so the failing row
        // can be told apart.
        SCOPED_TRACE(c.title);
        EXPECT_EQ(search::TitleHtml(c.title), c.html);
    }
}

// HrefAttribute returns the whole attribute, leading space included, or an empty string. The
// scheme must be http or https in any letter case, must start at the first character and must be
// followed by //. So a leading space, a protocol-relative address and http:a all yield nothing. An
// accepted address is escaped inside the quotes.
TEST(HtmlText, OnlyHttpAndHttpsAddressesBecomeLinks)
{
    const struct {
        const char* url;
        const char* attribute;
    } cases[] = {
        {"http://a.example/x?y=1&z=2", " href=\"http://a.example/x?y=1&amp;z=2\""},
        {"HTTPS://a.example/", " href=\"HTTPS://a.example/\""},
        {"http://a.example/\"><script>", " href=\"http://a.example/&quot;&gt;&lt;script&gt;\""},
        {"javascript:alert(1)", ""},
        {"JavaScript:alert(1)", ""},
        {" http://a.example/", ""},
        {"data:text/html,<script>alert(1)</script>", ""},
        {"file:///etc/passwd", ""},
        {"//a.example/", ""},
        {"http:a", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(search::HrefAttribute(c.url), c.attribute);
    }
}

} // namespace
