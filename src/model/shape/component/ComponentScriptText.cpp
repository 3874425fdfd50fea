#include "model/shape/component/ComponentScriptText.h"

#include <cstdint>
#include <cstdlib>
#include <string>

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
    std::string out;
    for (const char ch : text) {
        if (ch == '&')
            out += "&amp;";
        else if (ch == '<')
            out += "&lt;";
        else if (ch == '>')
            out += "&gt;";
        else
            out += ch;
    }
    return out;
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
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            out += '\r';
        out += text[i];
    }
    return out;
}

}  // namespace component_script
