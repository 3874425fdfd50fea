/*
 * Reads a library definition from XML text into a plain structure by way of a libxml2 tree. The
 * texts are copied into the caller's strings, so the tree and the parser context are freed before
 * returning. On failure the caller gets an error text and its definition stays as it was.
 */
#include "common/DefinitionXml.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include "common/XmlNodes.h"

namespace {

using xml_nodes::Attribute;
using xml_nodes::Content;
using xml_nodes::FindChild;
using xml_nodes::Named;

// A code name may stand on its own line inside its element; the breaks around it must not become
// part of the name.
std::string WithoutLineBreaks(std::string text)
{
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return text;
}

}  // namespace

bool ParseLibraryDefinition(std::string_view text, LibraryDefinition& definition, std::string& error)
{
    xmlParserCtxtPtr context = xmlNewParserCtxt();
    if (!context) {
        error = "out of memory";
        return false;
    }
    // No network, no external entities: a definition is read as it stands.
    xmlDocPtr doc = xmlCtxtReadMemory(context, text.data(), static_cast<int>(text.size()), "definition.xml", nullptr,
                                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc) {
        // The error belongs to the context, so its text is copied before the context is freed.
        // libxml2 ends its messages with a line break, which is cut off before the line number is
        // put in front.
        const xmlError* last = xmlCtxtGetLastError(context);
        error = last && last->message ? last->message : "not well-formed";
        while (!error.empty() && (error.back() == '\n' || error.back() == '\r'))
            error.pop_back();
        if (last)
            error = "line " + std::to_string(last->line) + ": " + error;
        xmlFreeParserCtxt(context);
        return false;
    }
    const xmlNode* root = xmlDocGetRootElement(doc);
    // Clears what an earlier parse left, such as old entries, which would otherwise be kept and
    // added to.
    definition = {};
    definition.id = Attribute(root, "id");
    definition.flashRequired = Attribute(root, "flash_required");
    definition.as1Equivalent = Attribute(root, "as1_equivalent");
    if (const xmlNode* parameters = FindChild(root, "parameters"))
        for (const xmlNode* p = parameters->children; p; p = p->next) {
            // The children also include the white space between elements as text nodes; they are
            // skipped here.
            if (!Named(p, "parameter"))
                continue;
            LibraryDefinitionEntry entry;
            entry.title = Attribute(p, "title");
            entry.type = Attribute(p, "type");
            entry.min = Attribute(p, "min");
            entry.max = Attribute(p, "max");
            entry.defaultValue = Attribute(p, "default");
            entry.labels = Attribute(p, "labels");
            entry.help = Attribute(p, "help");
            entry.codeName = WithoutLineBreaks(Content(p));
            definition.entries.push_back(std::move(entry));
        }
    // One line break right after the opening tag is dropped, so code that starts on the next line
    // has no blank first line. Further breaks stay.
    definition.code = Content(FindChild(root, "code"));
    if (definition.code.size() > 2 && definition.code.compare(0, 2, "\r\n") == 0)
        definition.code.erase(0, 2);
    else if (definition.code.size() > 1 && definition.code[0] == '\n')
        definition.code.erase(0, 1);
    // The context does not free the document it made, so both are released.
    xmlFreeDoc(doc);
    xmlFreeParserCtxt(context);
    return true;
}
