/*
 * Turns service text into HTML. EscapeHtml replaces the five markup characters with entities.
 * TitleHtml keeps only the service's highlight spans, rewritten to one form, and escapes
 * everything else. HrefAttribute gives an href only for http and https links.
 */
#include "search/HtmlText.h"

#include <array>
#include <cctype>

namespace search {

std::string EscapeHtml(std::string_view text)
{
    std::string out;
    // Leaves room for about one entity per eight characters before the string must grow.
    out.reserve(text.size() + text.size() / 8);
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    // Only the text is lowered, so every prefix passed in must already be lowercase, as all of the
    // ones here are.
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    }
    return true;
}

// The opening tags the service writes around highlighted words.
constexpr std::array<std::string_view, 3> HighlightOpenings = {
    "<span class=\"h\">", "<span class='h'>", "<span class=h>",
};

// Length of a highlight opening tag at the start of text, 0 if none.
size_t HighlightOpeningAt(std::string_view text)
{
    for (std::string_view tag : HighlightOpenings) {
        if (StartsWithNoCase(text, tag))
            return tag.size();
    }
    return 0;
}

} // namespace

std::string TitleHtml(std::string_view title)
{
    constexpr std::string_view closing = "</span>";
    std::string out;
    out.reserve(title.size() + 32);
    int open = 0;
    size_t i = 0;
    while (i < title.size()) {
        std::string_view rest = title.substr(i);
        if (rest.front() == '<') {
            if (size_t n = HighlightOpeningAt(rest)) {
                out += "<span class=\"h\">";
                ++open;
                i += n;
                continue;
            }
            // A closing tag counts only while a highlight is open; a stray one is escaped, so
            // "a</span>" becomes "a&lt;/span&gt;".
            if (open > 0 && StartsWithNoCase(rest, closing)) {
                out += closing;
                --open;
                i += closing.size();
                continue;
            }
        }
        // Works one byte at a time; bytes of multibyte characters match no case and pass through
        // unchanged.
        out += EscapeHtml(rest.substr(0, 1));
        ++i;
    }
    // An unclosed highlight must not colour the rest of the page.
    for (; open > 0; --open)
        out += closing;
    return out;
}

bool IsWebLink(std::string_view url)
{
    return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}

std::string HrefAttribute(std::string_view url)
{
    if (!IsWebLink(url))
        return {};
    return " href=\"" + EscapeHtml(url) + "\"";
}

} // namespace search
