/*
 * Turns saved record values into fragments of script and builds one overlay element of a play list
 * from them. OverlayElement reads an overlay's fields by tag through OverlayValue, converts them
 * with Number and ColorOf, and passes the text through OverlayText, Quoted and XmlSafe in that
 * order. The functions keep no state between calls. Missing tags read as empty text, which then
 * counts as 0.
 */
#include "model/shape/component/ComponentScriptText.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/Xml.h"
#include "model/shape/component/ComponentParts.h"
#include "model/shape/component/ShapeComponent.h"

namespace component_script {

int Number(const std::string& text)
{
    return std::atoi(text.c_str());
}

std::string ColorOf(const std::string& value)
{
    std::string out;
    CShapeComponent::GetColorScriptValue(static_cast<uint32_t>(std::strtoul(value.c_str(), nullptr, 10)), out);
    return out;
}

std::string Quoted(const std::string& text)
{
    std::string out;
    for (const char ch : text) {
        if (ch == '\r') {
            out += "\\r";
            continue;
        }
        if (ch == '\n') {
            out += "\\n";
            continue;
        }
        if (ch == '\\' || ch == '"' || ch == '\'')
            out += '\\';
        out += ch;
    }
    return out;
}

std::string PlayListText(std::string text)
{
    if (text.rfind(".\\", 0) == 0)
        text.erase(0, 2);
    std::string out;
    for (const char ch : text) {
        if (ch == '\\') {
            out += '/';
            continue;
        }
        if (ch == '\'')
            out += '\\';
        out += ch;
    }
    return out;
}

std::string XmlSafe(const std::string& text)
{
    // Its quotes are the script's, escaped before.
    return XmlEscape(text, false);
}

std::string OverlayValue(const CTextOverlayItem& overlay, const char* tag)
{
    const std::string* value = overlay.m_Record.Find(tag);
    return value ? *value : std::string();
}

std::string OverlayText(const CTextOverlayItem& overlay)
{
    std::string text = overlay.GetText();
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    if (!text.empty() && text.back() == '\r')
        text.pop_back();
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A CR is added only where the line feed has none yet, so "a\nb" gains one and "a\r\nb"
        // stays as it is.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            out += '\r';
        out += text[i];
    }
    return out;
}

std::string OverlayElement(const CTextOverlayItem& overlay, int width, int height, const std::string& link)
{
    const int left = Number(OverlayValue(overlay, "$l$"));
    const int top = Number(OverlayValue(overlay, "$t$"));
    const int boxHeight = Number(OverlayValue(overlay, "$h$"));
    // With "$ra$" at 1 the saved top is a distance from the player's bottom edge: height 300, top
    // 10 and box height 40 give y 250.
    const int y = Number(OverlayValue(overlay, "$ra$")) == 1 ? height - top - boxHeight : top;
    // The left margin is repeated on the right: a player 400 wide with left 10 gives width 380.
    // The last attribute's quote stays open, and each later piece closes it first.
    std::string out = "        <overlay x='" + std::to_string(left) + "' y='" + std::to_string(y) + "' width='" +
                      std::to_string(width - 2 * left) + "' height='" + std::to_string(boxHeight);
    if (const std::string text = OverlayText(overlay); !text.empty())
        out += "' text='" + XmlSafe(Quoted(text));
    if (!link.empty())
        out += "' link='" + link;
    out += "' cradius='" + std::to_string(Number(OverlayValue(overlay, "$r$"))) + "' line='" +
           ColorOf(OverlayValue(overlay, "$bo$")) + "' fill='" + ColorOf(OverlayValue(overlay, "$bg$")) + "' />\r\n";
    return out;
}

}  // namespace component_script
