// Text from the document placed into a page: each context has its own
// escaping, so that no name or text can end the element, the attribute, the
// string or the script block it stands in.
#pragma once

#include <string>
#include <string_view>

#include "common/TextUtils.h"

namespace html5 {

// Element content and attribute values: HtmlEscape (common/TextUtils.h).

// A JavaScript string literal in double quotes, safe inside a <script>
// element: "<" is written as \x3C, line breaks and other controls as escapes.
std::string JsString(std::string_view text);
// The same literal in single quotes.
std::string JsSingleQuoted(std::string_view text);
// A CSS string in double quotes; every character that could end it is a
// hexadecimal escape.
std::string CssString(std::string_view text);
// An object's name as an element id: blanks and the characters that could
// break a selector or an attribute left out.
std::string MakeHtmlId(std::string_view name);
// An address in an attribute: each path part percent-encoded, "/" kept.
std::string UrlPath(std::string_view path);

}  // namespace html5
