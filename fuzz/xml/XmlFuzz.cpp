// Menu files and stored paths come from outside: the XML scanner and the path
// splitter must take any bytes, and what the writer makes of a scanned tree
// must scan back to the same tree.
#include "common/Path.h"
#include "common/Xml.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

bool SameTree(const CXmlElement& a, const CXmlElement& b)
{
    if (a.GetName() != b.GetName() || a.GetChildCount() != b.GetChildCount())
        return false;
    for (std::size_t i = 0; i < a.GetChildCount(); ++i)
        if (!SameTree(*a.GetChild(i), *b.GetChild(i)))
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);

    CXmlDocument doc;
    doc.Parse(text);
    std::string xml = doc.GetXml();
    for (CXmlElement* child = doc.GetFirstChild(doc.GetRoot()); child; child = doc.GetNextChild(doc.GetRoot()))
        (void)child->GetAttribute("name");
    (void)doc.FindFirstChild(doc.GetRoot(), "item");

    // Names without markup characters write and scan back unchanged.
    bool plainNames = text.find_first_of("!?\"'=/\r\n\t") == std::string::npos;
    if (plainNames) {
        CXmlDocument again;
        again.Parse(xml.substr(xml.find('\n') + 1));
        if (!doc.GetRoot()->GetName().empty() && !SameTree(*doc.GetRoot(), *again.GetRoot()))
            std::abort();
    }

    CPath path(text, false, true);
    (void)path.GetDirCount();
    (void)path.GetArgCount();
    (void)path.GetArgument(-1);
    (void)path.GetRelativePath("C:\\Web");
    (void)path.GetAbsolutePath("C:\\Web\\");
    return 0;
}
