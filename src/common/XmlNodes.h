// Reading a parsed XML tree of the libxml2 kit: elements by name, and
// attributes and text in the program's code page. For the areas that link
// the kit (the script library, the library effects' definitions).
#pragma once

#include <libxml/tree.h>

#include <string>

#include "platform/CodePage.h"

namespace xml_nodes {

inline bool Named(const xmlNode* node, const char* name)
{
    return node && node->type == XML_ELEMENT_NODE && xmlStrcmp(node->name, BAD_CAST name) == 0;
}

// The first child element of `parent` named `name`, or null.
inline const xmlNode* FindChild(const xmlNode* parent, const char* name)
{
    for (const xmlNode* child = parent ? parent->children : nullptr; child; child = child->next)
        if (Named(child, name))
            return child;
    return nullptr;
}

// Texts of the kit are UTF-8; the program keeps the code page's. A missing
// attribute or element reads as empty.
inline std::string Attribute(const xmlNode* node, const char* name)
{
    xmlChar* value = node ? xmlGetProp(node, BAD_CAST name) : nullptr;
    if (!value)
        return {};
    std::string text = platform::FromUtf8(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return text;
}

inline std::string Content(const xmlNode* node)
{
    xmlChar* value = node ? xmlNodeGetContent(node) : nullptr;
    if (!value)
        return {};
    std::string text = platform::FromUtf8(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return text;
}

}  // namespace xml_nodes
