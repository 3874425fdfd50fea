// The set-up scripts an ActionScript 2 movie runs for a placed component:
// its size and look on construction, its label, values and handler on load.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "common/Notices.h"
#include "model/DocumentHost.h"
#include "model/effect/HeldEffect.h"
#include "model/effect/Parameter.h"
#include "model/movie/StageView.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/component/ComponentByFrame.h"
#include "model/shape/component/ShapeComponent.h"

namespace {

// Reads leading digits only, so "12px" gives 12 and empty text gives 0.
int Number(const std::string& text)
{
    return std::atoi(text.c_str());
}

// Backslashes doubled and double quotes escaped, for a quoted script string.
std::string Escaped(const std::string* text)
{
    std::string out;
    // The conditional yields a temporary string, which the range-based for keeps alive until the
    // loop ends.
    for (const char ch : text ? *text : std::string()) {
        if (ch == '\\' || ch == '"')
            out += '\\';
        out += ch;
    }
    return out;
}

// The values every kind's script takes from the shared record.
struct ScriptValues {
    // Only a reference is kept, so the component must outlive this object. The script builders
    // create it as a local for the length of one call.
    explicit ScriptValues(const CShapeComponent& component) : c(component) {}

    std::string Color(const char* tag) const
    {
        std::string out;
        // Colours are unsigned 32-bit numbers, hence strtoul where the other values go through
        // Number. Empty text gives 0, written as "0x000000".
        CShapeComponent::GetColorScriptValue(static_cast<uint32_t>(std::strtoul(c.ComponentValue(tag).c_str(), nullptr, 10)), out);
        return out;
    }
    // Joins the colours with commas, in the order of the tags, and adds no brackets. Callers can
    // therefore set further colours between two such lists inside one array.
    std::string Colors(std::initializer_list<const char*> tags) const
    {
        std::string out;
        for (const char* tag : tags)
            out += (out.empty() ? "" : ",") + Color(tag);
        return out;
    }
    // Going through a number means the script receives digits whatever the record holds: a missing
    // value becomes "0" and "007" becomes "7".
    std::string Int(const char* tag) const { return std::to_string(Number(c.ComponentValue(tag))); }
    // Same as Int, but for values kept in the kind's own record and not in the one shared by the
    // kinds.
    std::string KindInt(const char* tag) const { return std::to_string(Number(c.KindValue(tag))); }
    // The bevel's thickness and angle.
    std::string Style() const { return "s = [" + Int("$bth$") + "," + Int("$ban$") + "];\r\n"; }
    // "new TextFormat(" with font, size, text colour, bold and italic; the
    // caller closes it.
    std::string TextFormat() const
    {
        // Only the exact weight 700 counts as bold; 400 and 800 both give 0.
        const int bold = Number(c.ComponentValue("$w$")) == 700 ? 1 : 0;
        // The face name is the file's text inside a script string.
        const std::string font = c.ComponentValue("$fan$");
        // Bold 12 point Arial in black gives new TextFormat("Arial",12,0x000000,1,0 with the
        // bracket left open. Callers add ")" or, when it is the last argument of another call,
        // "))".
        return "new TextFormat(\"" + Escaped(&font) + "\"," + Int("$z$") + "," + Color("$tck$") + ","
            + std::to_string(bold) + "," + KindInt("$it$");
    }
    // The body of the component's first action when that is a script that
    // compiled and has text.
    bool Handler(std::string& out) const
    {
        // The count is checked before the first action is fetched, and the text is read only from
        // a script action that is not bad. Empty text also returns false, so no handler with an
        // empty body is written.
        if (c.GetActionCount() < 1)
            return false;
        const CAction* action = c.GetActionAt(0);
        if (!action || !action->IsActionScripting() || action->IsBad())
            return false;
        action->GetText(out);
        return !out.empty();
    }
    void AddHandler(std::string& out, const char* opening) const
    {
        // The opening must end with the function's "{", because the closing brace is added here.
        // Without a usable script nothing is appended.
        if (std::string text; Handler(text))
            out += std::string(opening) + "\r\n" + text + "\r\n}\r\n";
    }

    const CShapeComponent& c;
};

const char* const kConstruct = "onClipEvent(construct){\r\n";
// Starts by closing the construct block, so a builder that writes kConstruct, then kLoad, has one
// brace left to close at its end.
const char* const kLoad = "}\r\nonClipEvent(load){\r\n";

}  // namespace

void CShapeComponent::GetColorScriptValue(uint32_t color, std::string& out)
{
    char buffer[16];
    // The lowest byte is red and is printed first: 255 gives "0xff0000" and 16711680 gives
    // "0x0000ff". The top byte is ignored. Ten characters at most with the terminator leave room
    // in the buffer.
    std::snprintf(buffer, sizeof buffer, "0x%02x%02x%02x", color & 0xFFu, color >> 8 & 0xFFu, color >> 16 & 0xFFu);
    out = buffer;
}

void CShapeComponent::GetColorAlphaScriptValue(uint32_t color, int transparency, std::string& out)
{
    // Transparency runs against alpha: 0 gives 255, fully opaque, and 255 gives 0. The clamp also
    // keeps the result to two hex digits, which the four-byte buffer below relies on.
    const int alpha = std::clamp(255 - transparency, 0, 255);
    GetColorScriptValue(color, out);
    char buffer[4];
    std::snprintf(buffer, sizeof buffer, "%02x", static_cast<unsigned>(alpha));
    // Alpha goes right after "0x", ahead of red: colour 255 with transparency 55 has alpha 200 and
    // gives "0xc8ff0000".
    out.insert(2, buffer);
}

void CShapeComponent::GetStyleScript(std::string& out) const
{
    // Components of the ActionScript 2 kind take their colours from the "c" array of their own
    // script, so nothing is appended for them.
    if (IsComponentAS2())
        return;
    const ScriptValues v(*this);
    // Appends to the caller's script and does not clear it; the conversion scripts count on that,
    // having written their first lines before.
    auto line = [&out](const char* field, const std::string& value) {
        out += std::string("myStyle.") + field + " = " + value + ";\r\n";
    };
    auto flag = [this](const char* tag) { return ComponentNumber(tag) ? "true" : "false"; };
    line("gradient", flag("$grk$"));
    line("liquid", flag("$lik$"));
    line("shaded", flag("$shk$"));
    // Pairs the style's field name with the tag of its saved colour. A new colour needs only a new
    // pair here.
    const std::pair<const char*, const char*> colors[] = {
        {"arrow", "$ark$"},     {"background", "$bgk$"},  {"border", "$brk$"},        {"check", "$chk$"},
        {"face", "$fak$"},      {"scrollBar", "$sbk$"},   {"scrollTrack", "$stk$"},   {"selection", "$sek$"},
        {"textColor", "$tck$"}, {"textSelected", "$tsk$"}};
    for (const auto& [field, tag] : colors)
        line(field, v.Color(tag));
    // The face name is the user's text inside a script string.
    if (const std::string font = ComponentValue("$fan$"); !font.empty()) {
        // Face and size go together: with no saved face name neither line is written, even if a
        // size is saved.
        line("textFont", "\"" + Escaped(&font) + "\"");
        line("textSize", v.Int("$z$"));
    }
}

void CShapeComponent::GetEscapedText(std::string& out) const
{
    // Replaces whatever the caller's string held. The result fits between double quotes; a caller
    // that uses apostrophes has to escape those itself.
    const std::string text = ComponentValue("$tx$");
    out = Escaped(&text);
}

void CShapePushButton::BuildAS2ClipEventScript(std::string& out, int width, int height) const
{
    const ScriptValues v(*this);
    std::string label;
    GetEscapedText(label);
    // Assigning starts the script afresh, so earlier content of the string is lost. The
    // GetAS3InitScript methods differ: they append.
    out = kConstruct;
    out += "width = " + std::to_string(width) + ";\r\nheight = " + std::to_string(height) + ";\r\n";
    // Size, colours and bevel belong to the construct block, which kLoad then ends; the label and
    // the handler follow in the load block.
    out += "c = [" + v.Color("$fak$") + "];\r\n" + v.Style() + kLoad;
    out += "tf = " + v.TextFormat() + ");\r\n";
    out += "tf.align = 'center';\r\n";
    out += "setLabel(\"" + label + "\",tf);\r\n";
    // Must come before the final brace, since the handler is defined inside the load block.
    v.AddHandler(out, "onClick = function() {");
    out += "}\r\n";
}

void CShapeSlider::BuildAS2ClipEventScript(std::string& out, int width, int height) const
{
    const ScriptValues v(*this);
    const bool horizontal = IsHorizontal();
    out = kConstruct;
    // A slider has one measure, its length along the track: 200 by 20 gives 200 when horizontal
    // and 20 when not.
    out += "length = " + std::to_string(horizontal ? width : height) + ";\r\n";
    out += "c = [" + v.Colors({"$stk$", "$sbk$", "$fak$", "$ark$"}) + "];\r\n" + v.Style();
    out += horizontal ? "horizontal = 1;\r\n" : "horizontal = 0;\r\n";
    out += kLoad;
    out += "setSlider(" + v.KindInt("$mi$") + "," + v.KindInt("$ma$") + "," + v.KindInt("$st$") + ");\r\n";
    v.AddHandler(out, "onMove = function(v) {");
    out += "}\r\n";
}

void CShapeListBox::BuildAS2ClipEventScript(std::string& out, int width, int height) const
{
    const ScriptValues v(*this);
    const bool list = IsListBox();
    std::string background;
    // This colour lies in the kind's record, which ScriptValues::Color does not read, so it is
    // converted here.
    GetColorScriptValue(static_cast<uint32_t>(std::strtoul(KindValue("$tbg$").c_str(), nullptr, 10)), background);
    out = kConstruct;
    out += "width = " + std::to_string(width) + ";\r\nheight = " + std::to_string(height) + ";\r\n";
    // The array is read by position: five colours, then the kind's background as the sixth, then
    // three more. Changing the order would give colours to the wrong parts.
    out += "c = [" + v.Colors({"$stk$", "$sbk$", "$fak$", "$ark$", "$bgk$"}) + "," + background + ","
        + v.Colors({"$tck$", "$sek$", "$tsk$"}) + "];\r\n";
    out += v.Style();
    out += list ? "boxStyle = 1;\r\n" : "boxStyle = 0;\r\n";
    out += "autoHide = " + v.KindInt("$ah$") + ";\r\n";
    out += kLoad;
    out += "items = new Array();\r\n";
    // Each item is a parameter: its title the label, its value the value.
    for (const auto& item : m_Parameters)
        if (item)
            out += "items.push({label:\"" + Escaped(item->m_Record.Find("$n$")) + "\",value:\""
                + Escaped(item->m_Record.Find("$v$")) + "\"});\r\n";
    // Several items can be selected only in a true list box; for the other style the saved "$ms$"
    // is disregarded.
    const bool multiple = list && Number(KindValue("$ms$")) != 0;
    // The first bracket closes TextFormat, the second setItems.
    out += std::string(multiple ? "setItems(items,true," : "setItems(items,false,") + v.TextFormat() + "));\r\n";
    v.AddHandler(out, "onChange = function(v) {");
    out += "}\r\n";
}

void CShapeScrollPane::BuildAS2ClipEventScript(std::string& out, int width, int height) const
{
    const ScriptValues v(*this);
    // Reads a colour from the kind's record, where this pane keeps two of the seven colours of the
    // array below.
    const auto kindColor = [&](const char* tag) {
        std::string color;
        GetColorScriptValue(static_cast<uint32_t>(std::strtoul(KindValue(tag).c_str(), nullptr, 10)), color);
        return color;
    };
    // When set, lines in the text are separated by a line feed alone, without a CR before it.
    const bool ignoreCR = Number(KindValue("$cr$")) != 0;
    out = kConstruct;
    out += "width = " + std::to_string(width) + ";\r\nheight = " + std::to_string(height) + ";\r\n";
    out += "c = [" + v.Colors({"$stk$", "$sbk$", "$fak$", "$ark$", "$bgk$"}) + "," + kindColor("$tbg$") + ","
        + kindColor("$pc$") + "];\r\n";
    out += v.Style();
    out += "autoHide = " + v.KindInt("$ah$") + ";\r\nbarTrans = true;\r\n";
    out += kLoad;
    out += "setNewTextFormat(" + v.TextFormat() + "));\r\n";
    out += "ignoreCR = " + v.KindInt("$cr$") + ";\r\nwordWrap = " + v.KindInt("$ww$") + ";\r\n";
    // One page is passed to setContent directly. Several are gathered in an array of arrays and
    // passed in one call after the loop. With no page neither form is written.
    const bool several = m_ContentPages.size() > 1;
    if (several)
        out += "pages = new Array();\r\n";
    for (const auto& page : m_ContentPages) {
        const CHeldRecord& r = page->m_Record;
        const auto value = [&](const char* tag) {
            const std::string* found = r.Find(tag);
            return found ? *found : std::string();
        };
        // The text keeps its lines in the record one per line; the script
        // has them as typed, CR LF between them.
        std::string text = value("$txm$");
        // The final line feed only ends the last line and is not part of the text. The record's
        // "a\nb\n" becomes "a\nb" here and "a\r\nb" below.
        if (!text.empty() && text.back() == '\n')
            text.pop_back();
        std::string typed;
        for (const char ch : text) {
            if (ch == '\n' && !ignoreCR)
                typed += '\r';
            typed += ch;
        }
        const int kind = Number(value("$ct$"));
        // A string literal cannot hold a line break as it is.
        std::string quoted;
        // Escaping has to come first. If the line breaks were replaced before it, the backslash of
        // "\r" would be doubled and the script would show the letters instead of breaking the
        // line.
        for (const char ch : Escaped(&typed))
            quoted += ch == '\r' ? std::string("\\r") : ch == '\n' ? std::string("\\n") : std::string(1, ch);
        std::string entry = std::to_string(kind) + ",\"" + quoted + "\"";
        // The further arguments are appended only when "$bt$" is not 0. The "$du$" value is cut to
        // a whole number, so 1.9 gives 1.
        if (Number(value("$bt$")) != 0) {
            entry += "," + std::to_string(Number(value("$nt$"))) + ","
                + std::to_string(static_cast<int>(std::strtod(value("$du$").c_str(), nullptr)));
            // Text shorter than four characters has no extension to compare, and the check also
            // keeps the start position from wrapping below zero.
            std::string extension = typed.size() >= 4 ? typed.substr(typed.size() - 4) : std::string();
            for (char& ch : extension)
                ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            if (kind == 4 && extension == ".swf") {
                // The rectangle needs both measures. If either is 0 the user is told, and the
                // entry is still written, without the rectangle.
                const int w = Number(value("$wd$")), h = Number(value("$ht$"));
                if (w != 0 && h != 0)
                    entry += ",new flash.geom.Rectangle(0,0," + std::to_string(w) + "," + std::to_string(h) + ")";
                else
                    common::Tell("Re-select the swf file and then export/play again. The Flash 8 "
                                 "component is missing some information.");
            }
        }
        out += several ? "pages.push([" + entry + "]);\r\n" : "setContent(" + entry + ");\r\n";
    }
    if (several)
        out += "setContent(pages,1);\r\n";
    out += "}\r\n";
}

// ---- ActionScript 3: the set-up of a placed instance's class

namespace {

std::string SizeLine(int width, int height)
{
    return "setSize(" + std::to_string(width) + "," + std::to_string(height) + "); \r\n";
}

void AddSkin(std::string& out, const std::string& skin)
{
    // Without a skin not even an empty line is written.
    if (!skin.empty())
        out += skin + " \r\n";
}

std::string As3Style(const ScriptValues& v)
{
    // Declares a typed variable, where the ActionScript 2 scripts assign the same two numbers to a
    // plain "s".
    return "var s:Array = [" + v.Int("$bth$") + "," + v.Int("$ban$") + "];\r\n";
}

}  // namespace

void CShapePushButton::GetAS3InitScript(std::string& out, int width, int height, const std::string& skin) const
{
    const ScriptValues v(*this);
    std::string label;
    GetEscapedText(label);
    // The arrays c and s are written ahead of the skin, so they hold their values by the time its
    // text runs. The list, slider, check box and pane keep the same order.
    out += "var c:Array = [" + v.Color("$fak$") + "];\r\n" + As3Style(v);
    AddSkin(out, skin);
    out += SizeLine(width, height);
    out += "label.defaultTextFormat = " + v.TextFormat() + "); \r\n";
    out += "label.text = \"" + label + "\"; \r\n";
}

void CShapeCheckBox::GetAS3InitScript(std::string& out, int width, int height, const std::string& skin) const
{
    const ScriptValues v(*this);
    std::string label;
    GetEscapedText(label);
    // Inside single quotes too.
    std::string quoted;
    // Backslashes and double quotes are escaped already, so only apostrophes are treated; running
    // a full escape again would double the backslashes. "it's" becomes "it\'s".
    for (const char ch : label) {
        if (ch == '\'')
            quoted += '\\';
        quoted += ch;
    }
    out += "var c:Array = [" + v.Colors({"$bgk$", "$brk$", "$chk$"}) + "];\r\n" + As3Style(v);
    AddSkin(out, skin);
    // The class gets a larger area than the shape has: 20 by 20 is written as 220 by 40.
    out += SizeLine(width + 200, height + 20);
    out += "defaultTextFormat = " + v.TextFormat() + "); \r\n";
    out += "text = '" + quoted + "'; \r\n";
    out += "checked = false; \r\n";
    out += "valign = 'top'; \r\n";
}

void CShapeSlider::GetAS3InitScript(std::string& out, int width, int height, const std::string& skin) const
{
    const ScriptValues v(*this);
    // Needed as numbers and not only as text, because the step further down is computed from them.
    const int minimum = Number(KindValue("$mi$")), maximum = Number(KindValue("$ma$"));
    out += "var c:Array = [" + v.Colors({"$stk$", "$sbk$", "$fak$", "$ark$"}) + "];\r\n" + As3Style(v);
    out += IsHorizontal() ? "orientation = 1;\r\n" : "orientation = 0;\r\n";
    out += "setScrollProperties(0, " + std::to_string(minimum) + ", " + std::to_string(maximum) + ");\r\n";
    // A hundredth of the range; ranges too wide for the field still print whole.
    char step[48];
    // A range of 0 to 100 gives 1.000, and 0 to 1000 gives 10.000. Subtracting as double avoids
    // integer overflow; the widest int range prints as 42949672.950, well within the buffer.
    std::snprintf(step, sizeof step, "%#6.3f", (static_cast<double>(maximum) - minimum) * 0.01);
    out += std::string("lineScrollSize = ") + step + ";\r\n";
    // Written after setScrollProperties, so the range is set before the position within it.
    out += "scrollPosition = " + v.KindInt("$st$") + ";\r\n";
    AddSkin(out, skin);
    out += SizeLine(width, height);
}

void CShapeScrollBar::GetAS3InitScript(std::string& out, int width, int height, const std::string& skin) const
{
    // A scroll bar is never horizontal.
    out += "orientation = 0;\r\n";
    AddSkin(out, skin);
    out += SizeLine(width, height);
}

void CShapeListBox::GetAS3InitScript(std::string& out, int width, int height, const std::string& skin) const
{
    const ScriptValues v(*this);
    // The combo box derives from the list box and shares this method; its type decides which
    // objects the lines below address.
    const bool combo = dynamic_cast<const CShapeComboBox*>(this) != nullptr;
    std::string background;
    GetColorScriptValue(static_cast<uint32_t>(std::strtoul(KindValue("$tbg$").c_str(), nullptr, 10)), background);
    out += "var c:Array = [" + v.Colors({"$stk$", "$sbk$", "$fak$", "$ark$", "$bgk$"}) + "," + background + "," +
           v.Colors({"$tck$", "$sek$", "$tsk$"}) + "];\r\n";
    out += As3Style(v);
    AddSkin(out, skin);
    out += SizeLine(width, height);
    const char* autoDisable = Number(KindValue("$ah$")) != 0 ? "true" : "false";
    // The text colour fills the first two places and the selected text colour the third.
    const std::string colours = v.Color("$tck$") + "," + v.Color("$tck$") + "," + v.Color("$tsk$");
    // Built aside because both branches need the same items, each ahead of a different
    // setItemArray call. Null entries are left out.
    std::string items = "var items:Array = new Array();\r\n";
    for (const auto& item : m_Parameters)
        if (item)
            items += "items.push({label:\"" + Escaped(item->m_Record.Find("$n$")) + "\",value:\"" +
                     Escaped(item->m_Record.Find("$v$")) + "\"});\r\n";
    // A combo box holds its list as an inner object, so list settings go through "list." while the
    // label settings apply to the box itself.
    if (combo) {
        out += std::string("list.vScrollBar.autoDisable = ") + autoDisable + ";\r\n";
        out += "list.listItem.label.defaultTextFormat = " + v.TextFormat() + ");\r\n";
        out += "list.listItem.setLabelTextColors(" + colours + ");\r\n";
        out += "label.defaultTextFormat = " + v.TextFormat() + ");\r\n";
        out += "label.textColor = " + v.Color("$tck$") + ";\r\n";
        // No line break follows; the semicolon alone separates this statement from the "var items"
        // that comes next on the same line.
        out += "list.listItem.height = 20;";
        out += items + "list.setItemArray(items);";
        // Leaves before the list box's lines, so a combo box gets no allowMultipleSelection.
        return;
    }
    out += std::string("vScrollBar.autoDisable = ") + autoDisable + ";\r\n";
    out += std::string("allowMultipleSelection = ") + (Number(KindValue("$ms$")) != 0 ? "true" : "false") + ";\r\n";
    out += "listItem.label.defaultTextFormat = " + v.TextFormat() + ");\r\n";
    out += "listItem.setLabelTextColors(" + colours + ");\r\n";
    out += "listItem.height = 20;";
    out += items + "setItemArray(items);";
}

namespace {

// Backslashes doubled, quotes and apostrophes escaped, for a script string
// in either quotes.
std::string SingleQuoted(const std::string& text)
{
    std::string out;
    for (const char ch : text) {
        if (ch == '\\' || ch == '"' || ch == '\'')
            out += '\\';
        out += ch;
    }
    return out;
}

// The first colour takes the first place of the array and the second colour the second.
std::string Duotone(const CShapeComponent& c)
{
    std::string dark, light;
    CShapeComponent::GetColorScriptValue(c.GetColorCl1(), dark);
    CShapeComponent::GetColorScriptValue(c.GetColorCl2(), light);
    return "duotone = [" + dark + "," + light + "]; \r\n";
}

}  // namespace

void CShapeScrollPane::GetAS3InitScript(std::string& out, int width, int height, const std::string& skin) const
{
    const ScriptValues v(*this);
    const auto kindColor = [&](const char* tag) {
        std::string color;
        GetColorScriptValue(static_cast<uint32_t>(std::strtoul(KindValue(tag).c_str(), nullptr, 10)), color);
        return color;
    };
    out += "var c:Array = [" + v.Colors({"$stk$", "$sbk$", "$fak$", "$ark$", "$bgk$"}) + "," + kindColor("$tbg$") +
           "," + kindColor("$pc$") + "];\r\n";
    out += As3Style(v);
    AddSkin(out, skin);
    out += SizeLine(width, height);
    // The format is spelled out here and not taken from ScriptValues::TextFormat, because the face
    // name stands between apostrophes, which Escaped leaves alone.
    const int bold = Number(ComponentValue("$w$")) == 700 ? 1 : 0;
    out += "defaultTextFormat = new TextFormat('" + SingleQuoted(ComponentValue("$fan$")) + "'," + v.Int("$z$") + "," +
           v.Color("$tck$") + "," + std::to_string(bold) + "," + v.KindInt("$it$") + ");\r\n";
    out += "backgroundColor = " + v.Color("$bgk$") + ";\r\n";
    // Without pages the script ends after the look, and the front() call below is never reached on
    // an empty list.
    if (m_ContentPages.empty())
        return;
    // The class shows one page: the first.
    const CContentPage& page = *m_ContentPages.front();
    const bool ignoreCR = Number(KindValue("$cr$")) != 0;
    std::string text;
    // One pass both escapes and replaces line breaks, so the backslashes of the added "\r" and
    // "\n" are not escaped again. "a\nb" gives a\r\nb in the script, or a\nb when CRs are ignored.
    for (const char ch : page.GetText()) {
        if (ch == '\n' && !ignoreCR)
            text += "\\r";
        if (ch == '\n') {
            // A string literal cannot hold a line break as it is.
            text += "\\n";
            continue;
        }
        // A CR already in the text is dropped, as the line feed after it brings its own; keeping
        // it would double the CR.
        if (ch == '\r')
            continue;
        if (ch == '\\' || ch == '"' || ch == '\'')
            text += '\\';
        text += ch;
    }
    out += "setContent2(" + std::to_string(page.GetKind()) + ",'" + text + "');\r\n";
}

void CShapeDateChooser::GetAS3InitScript(std::string& out, int, int, const std::string& skin) const
{
    // The chooser keeps its own size.
    AddSkin(out, skin);
    // Both measures are unnamed parameters here, and no setSize line is written.
    out += Duotone(*this);
}

void CShapeColorPicker::GetAS3InitScript(std::string& out, int, int, const std::string& skin) const
{
    // The skin is all this script consists of; without one nothing is appended.
    AddSkin(out, skin);
}

void CShapeKnob::GetAS3InitScript(std::string& out, int width, int height, const std::string& skin) const
{
    AddSkin(out, skin);
    out += SizeLine(width, height);
}

void CShapeWindow::GetAS3InitScript(std::string& out, int width, int height, const std::string& skin) const
{
    AddSkin(out, skin);
    out += SizeLine(width, height);
}

void CShapeTree::GetAS3InitScript(std::string& out, int width, int height, const std::string& skin) const
{
    const ScriptValues v(*this);
    AddSkin(out, skin);
    out += "htmlLabels = true; \r\n";
    out += SizeLine(width, height);
    out += "listItem.label.defaultTextFormat = " + v.TextFormat() + ");\r\n";
    // The data is an XML literal inside the script, not a quoted string. A tree without a root
    // still gets an empty <data> element, so the statement stays complete.
    out += "var treeData:XML = \r\n<data>\r\n";
    if (m_Root)
        m_Root->WriteXml(out);
    out += "</data>; \r\n";
    out += "setDataXML(treeData, false); \r\n";
    // The node is looked up by its id, so this has to follow setDataXML, which supplies the nodes.
    // The id stands between apostrophes and is escaped for them.
    if (m_Root)
        out += "expand('id', '" + SingleQuoted(m_Root->GetId()) + "', true); \r\n";
}

void CShapeMenu::GetAS3InitScript(std::string& out, int, int, const std::string& skin) const
{
    const ScriptValues v(*this);
    // The published menu counts 0 as down, 1 as across; a menu read without
    // its popup is an empty one across.
    const int orientation = m_MainPopup ? m_MainPopup->GetOrientation() : 0;
    // Without a popup the items are 100 wide.
    const int itemWidth = m_MainPopup ? m_MainPopup->GetItemWidth() : 100;
    const std::string height = v.KindInt("$ih$");
    out += orientation != 0 ? "_orientation = 0; \r\n" : "_orientation = 1; \r\n";
    AddSkin(out, skin);
    out += "listItem.setSize(" + std::to_string(itemWidth) + "," + height + "); \r\n";
    // Includes the closing bracket and line end, so that the same text can complete two
    // assignments.
    const std::string format = v.TextFormat() + ");\r\n";
    out += "listItem.label.defaultTextFormat = " + format;
    // The submenu's format is set only if the script finds a subStyle when it runs; the "}" after
    // the format closes that block.
    out += "if (subStyle)\r\n{\r\nsubStyle.listItem.label.defaultTextFormat = " + format + "}\r\n";
    out += "subHeight = " + height + "; \r\n";
    out += "var menuData:XML = \r\n<data>\r\n";
    // Only the main popup's items go under <data>; the popup itself gets no element. Null items
    // are passed over.
    if (m_MainPopup)
        for (const auto& item : m_MainPopup->m_Items)
            if (item)
                item->WriteXml(out);
    out += "</data>; \r\n";
    out += "setDataXML(menuData);\r\n";
}

void CShapeRichTextEditor::GetAS3InitScript(std::string& out, int width, int height, const std::string& skin) const
{
    const ScriptValues v(*this);
    std::string text;
    // Fits the double quotes used for the text line at the end.
    GetEscapedText(text);
    AddSkin(out, skin);
    out += SizeLine(width, height);
    out += Duotone(*this);
    out += "defaultTextFormat = " + v.TextFormat() + "); \r\n";
    out += "text = \"" + text + "\"; \r\n";
}

void CShapeSpectrumAnalyzer::GetAS3InitScript(std::string& out, int width, int height, const std::string& skin) const
{
    std::string bar, peak;
    // Each colour is combined with its own transparency value: 100 gives alpha 155, written as
    // "9b" after "0x".
    GetColorAlphaScriptValue(GetColorCl1(), KindNumber("$bct$"), bar);
    GetColorAlphaScriptValue(GetColorCl2(), KindNumber("$pct$"), peak);
    AddSkin(out, skin);
    out += SizeLine(width, height);
    out += "barColor = " + bar + "; \r\n";
    out += "peakColor = " + peak + "; \r\n";
    out += std::string("solidBars = ") + (KindNumber("$sba$") ? "true" : "false") + "; \r\n";
    out += std::string("afterglow = ") + (KindNumber("$agl$") ? "true" : "false") + "; \r\n";
}

// ---- the plain form: a placeholder clip the run-time classes convert

bool CComponentByFrame::ConversionValues(std::string& name, int& width, int& height, int& x, int& y) const
{
    // A missing shape, or one that is not a component, gives null here and returns false.
    // Components of the ActionScript 2 or 3 kind are turned away too. The output values are then
    // left as they were, and callers leave their script untouched.
    const auto* component = dynamic_cast<const CShapeComponent*>(m_Shape.Get());
    if (!component || component->IsComponentAS2() || component->IsComponentAS3())
        return false;
    component->GetName(name);
    width = static_cast<int>(m_Width);
    height = static_cast<int>(m_Height);
    // Stays at 0,0 when the current movie is not the main one, so positions there are written
    // unshifted.
    IntPoint origin{0, 0};
    const CDocumentHost& document = GetDocumentHost();
    // In the main movie, or with none current, positions count from the stage's top left corner.
    if (const CZevMovie* movie = document.GetCurrentMovie(); !movie || movie->m_IsMainMovie)
        origin = StageTopLeftOf(document.GetMovieWidth(), document.GetMovieHeight());
    // The origin is subtracted before the cut to a whole number: 120.5 with origin 100 gives 20.
    // The cut goes toward zero, so -0.5 gives 0.
    x = static_cast<int>(GetXTranslate() - static_cast<float>(origin.x));
    y = static_cast<int>(GetYTranslate() - static_cast<float>(origin.y));
    return true;
}

namespace {

// The lines a push button and a check box share: the conversion, the place,
// the label and the look; then the handler under `handler`.
void LabelledConversion(const CShapeComponent& component, const std::string& name, const char* className,
                        const std::string* size, int x, int y, const char* handler, std::string& script)
{
    const ScriptValues v(component);
    std::string label;
    component.GetEscapedText(label);
    // Replaces the caller's script; the lines after it append. The conversion comes first because
    // the later calls are made on the converted clip.
    script = name + ".vConvertMC(\"" + className + "\");\r\n";
    // A null size means no setSize line.
    if (size)
        script += name + ".setSize(" + *size + ");\r\n";
    script += name + "._x = " + std::to_string(x) + ";\r\n" + name + "._y = " + std::to_string(y) + ";\r\n";
    script += name + ".setLabel(\"" + label + "\");\r\n";
    // Fills the fields of myStyle, so it has to stand before the setStyle call that uses them.
    component.GetStyleScript(script);
    script += name + ".setStyle(myStyle);";
    // The joined opening is a temporary, which lives until AddHandler returns. For a clip named
    // btn it reads "btn.onClick = function() {".
    v.AddHandler(script, (name + handler).c_str());
}

}  // namespace

void CPushButtonByFrame::GetComponentConversionScript(std::string& script) const
{
    std::string name;
    int w = 0, h = 0, x = 0, y = 0;
    if (!ConversionValues(name, w, h, x, y))
        return;
    const std::string size = std::to_string(w) + "," + std::to_string(h);
    // The cast holds because ConversionValues returned true, which it does only for a shape that
    // is a CShapeComponent.
    LabelledConversion(static_cast<const CShapeComponent&>(*m_Shape), name, "VPushButton", &size, x, y,
                       ".onClick = function() {", script);
}

void CCheckBoxByFrame::GetComponentConversionScript(std::string& script) const
{
    std::string name;
    int w = 0, h = 0, x = 0, y = 0;
    if (!ConversionValues(name, w, h, x, y))
        return;
    // The null pointer leaves out the size, so w and h are obtained but not used.
    LabelledConversion(static_cast<const CShapeComponent&>(*m_Shape), name, "VCheckBox", nullptr, x, y,
                       ".onChange = function() {", script);
}

void CListBoxByFrame::GetComponentConversionScript(std::string& script) const
{
    std::string name;
    int w = 0, h = 0, x = 0, y = 0;
    if (!ConversionValues(name, w, h, x, y))
        return;
    const auto& list = static_cast<const CShapeComponent&>(*m_Shape);
    const ScriptValues v(list);
    // The list's height is given as a number of rows, one for each full 18 units: 100 gives 5, and
    // less than 18 gives 0.
    const int rows = h / 18;
    // Position, width and row count travel in the conversion call's object, so no separate _x, _y
    // or setSize lines follow.
    script = name + ".vConvertMC(\"VListBox\",{'_x':" + std::to_string(x) + ",'_y':" + std::to_string(y) +
             ",'width':" + std::to_string(w) + ",'rowcount':" + std::to_string(rows) + "});\r\n";
    list.GetStyleScript(script);
    script += name + ".setStyle(myStyle);";
    v.AddHandler(script, (name + ".onChange = function() {").c_str());
    // Items are added by calls on the clip after its conversion, in the order of the parameters.
    // Null entries are skipped, and a missing label or value becomes an empty string.
    for (const auto& item : list.m_Parameters)
        if (item)
            script += name + ".addItem(\"" + Escaped(item->m_Record.Find("$n$")) + "\",\"" +
                      Escaped(item->m_Record.Find("$v$")) + "\");\r\n";
}

void CScrollPaneByFrame::GetComponentConversionScript(std::string& script) const
{
    std::string name;
    int w = 0, h = 0, x = 0, y = 0;
    if (!ConversionValues(name, w, h, x, y))
        return;
    const auto& pane = static_cast<const CShapeComponent&>(*m_Shape);
    // Both measures and the position are passed with the conversion itself, and dragging is
    // switched on for each pane.
    script = name + ".vConvertMC(\"VScrollPane\",{'width':" + std::to_string(w) + ",'height':" + std::to_string(h) +
             ",'_x':" + std::to_string(x) + ",'_y':" + std::to_string(y) + ",allowDragging:true});\r\n";
    pane.GetStyleScript(script);
    script += name + ".setStyle(myStyle);";
    // A pane with no saved file gets no loadContent call. The path is escaped, so the backslashes
    // in it survive the script string.
    if (const std::string file = pane.KindValue("$ip$"); !file.empty())
        script += name + ".loadContent(\"" + Escaped(&file) + "\");\r\n";
}
