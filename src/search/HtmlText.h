// Turning service values into HTML. Every value that goes into a generated
// page passes through one of these: the service is outside input and must not
// be able to put markup or script into the program's own pages.
#pragma once

#include <string>
#include <string_view>

namespace search {

// The value as HTML text or as a double-quoted attribute value.
std::string EscapeHtml(std::string_view text);

// A title as HTML: escaped, except the open API's highlight, a span of class
// H or h around matched words, which is kept (written as class "h" so the
// pages' highlight colour applies) when it is well formed and balanced.
std::string TitleHtml(std::string_view title);

// True for an absolute http or https address; only these become links.
bool IsWebLink(std::string_view url);

// ` href="…"` for a web link, empty for anything else, so that an anchor
// without a usable address stays in place but leads nowhere.
std::string HrefAttribute(std::string_view url);

} // namespace search
