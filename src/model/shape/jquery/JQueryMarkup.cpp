// The jQuery Mobile markup of each widget kind, its list label and caption
// size. Names, values, ids and captions go into the markup as stored: the
// widget's text is the user's HTML.
#include <cstdlib>
#include <functional>
#include <string>

#include "model/action/Action.h"
#include "model/movie/VKeyFrame.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/group/ShapeGroupParent.h"
#include "model/shape/jquery/ShapeJQuery.h"

namespace {

// Turns widget definitions into jQuery Mobile markup, and gives their list labels and caption
// sizes. A writer builds an opening tag, lets WriteParameters add the stored attributes through a
// skip callback that drops defaults and special cases, then adds the caption or the children.
// Group writers find their own record in the key frame and call the writers of the children's
// definitions through ChildMarkup. The toolbar and the navbar first set flags in those
// definitions, which the button writer reads, so the flags must be set before the child's markup
// is asked for.
struct Default {
    const char* name;
    const char* value;
};

// Name and value must both match exactly: with data-mini listed as "false", the value "true" is
// not a default and gets written.
template <std::size_t N>
bool IsDefault(const Default (&defaults)[N], const std::string& name, const std::string& value)
{
    for (const Default& d : defaults)
        if (name == d.name && value == d.value)
            return true;
    return false;
}

// The leading blank lets an attribute follow the tag name or another attribute directly.
void Append(std::string& out, const std::string& name, const std::string& value)
{
    out += " " + name + "=\"" + value + "\"";
}

// The attributes of `parameters` in file order; `skip` (name, value) keeps
// an attribute out. False when there are no parameters at all.
template <class Skip>
bool WriteParameters(CJQueryWidgetParameters& parameters, const char* file, std::string& out, Skip skip)
{
    // The definition file is read only while the parameters are empty, so values already held are
    // not replaced.
    if (parameters.GetParameterCount() == 0)
        parameters.LoadWidgetDefinition(file);
    if (parameters.GetParameterCount() == 0)
        return false;
    // Both counts bound the loop, because there may be fewer values than parameters.
    for (int i = 0; i < parameters.GetParameterCount() && i < parameters.GetValueCount(); ++i) {
        std::string name, stored, value;
        parameters.GetNameValueAt(i, name, stored);
        // The callback sees only attributes whose value text could be read, one after another in
        // index order. The text and button writers rely on that: their callbacks remember what
        // earlier attributes held.
        if (parameters.GetValueText(i, value) && !skip(name, value, i))
            Append(out, name, value);
    }
    return true;
}

// Searches depth first and takes the first match, the record itself before its children.
// Definitions are compared by address, so an equal copy does not match.
const ShapeByFrame* FindIn(const ShapeByFrame& record, const CShapeParent& definition)
{
    if (record.GetShape() == &definition)
        return &record;
    for (int i = 0; i < record.GetChildCount(); ++i)
        if (const ShapeByFrame* child = record.GetChildAt(i))
            if (const ShapeByFrame* found = FindIn(*child, definition))
                return found;
    return nullptr;
}

// The record of `definition` in the key frame, when it is there: a group
// inside another group (a navbar in a toolbar) is among its children.
const ShapeByFrame* RecordIn(const CVKeyFrame* keyFrame, const CShapeParent& definition)
{
    if (!keyFrame)
        return nullptr;
    for (int i = 0; i < keyFrame->GetShapeCount(); ++i)
        if (const ShapeByFrame* record = keyFrame->GetShapeAt(i))
            if (const ShapeByFrame* found = FindIn(*record, definition))
                return found;
    return nullptr;
}

// The writers here assign to `out` rather than append, so a child needs a string of its own or it
// would wipe the parent's markup. A child without a definition yields an empty string.
std::string ChildMarkup(const ShapeByFrame& child, const CVKeyFrame* keyFrame, int page)
{
    std::string text;
    if (CShapeParent* d = child.GetShape())
        d->WriteJQueryHtml(keyFrame, text, page);
    return text;
}

// Text inside a double-quoted attribute: a quote in a caption or name
// would end the attribute and turn the rest into markup.
std::string Quoted(const std::string& text)
{
    std::string out;
    // A single pass over the source, so the ampersand of an entity just added is not escaped
    // again. An entity already in the text does have its ampersand escaped and reads as typed.
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '"')
            out += "&quot;";
        else
            out += c;
    }
    return out;
}

// Takes out blanks anywhere in the text, not just at the ends; tabs and line breaks stay.
std::string WithoutBlanks(std::string text)
{
    std::erase(text, ' ');
    return text;
}

}  // namespace

// ---- Single widgets ----

template <class Skip>
bool CShapeJQuery::WriteAttributes(std::string& out, Skip skip)
{
    return WriteParameters(m_Parameters, DefinitionFile(), out, skip);
}

int CShapeJQuery::GetFontSize() const
{
    std::string mini;
    const_cast<CShapeJQuery*>(this)->GetAttribute("data-mini", mini);
    // Mini takes 80 percent with the fraction cut: an m_Z of 16 gives 12.8 and so 12.
    return mini == "true" ? static_cast<int>(m_Z * 0.8) : m_Z;
}

int CShapeJQueryText::GetFontSize() const
{
    std::string level;
    // List view items are sized as h4 whatever their htag says; their markup carries no heading
    // tag either.
    if (IsListViewItem())
        level = "h4";
    else
        const_cast<CShapeJQueryText*>(this)->GetAttribute("htag", level);
    static const std::pair<const char*, int> kLevels[] = {{"h1", 23}, {"h2", 17}, {"h3", 14},
                                                         {"h4", 12}, {"h5", 11}, {"h6", 10}};
    // The factor is scaled by 2.75 and cut: h1 gives 63.25 and so 63, h4 gives 33. An unknown or
    // empty level falls through to 10. Neither m_Z nor data-mini plays a part for texts.
    for (const auto& [name, factor] : kLevels)
        if (level == name)
            return static_cast<int>(2.75 * factor);
    return 10;
}

// Puts a backslash before each backslash and double quote, so that the caption can stand inside a
// double-quoted script string.
void CShapeJQuery::GetScriptText(std::string& out) const
{
    out.clear();
    for (char c : m_Text) {
        if (c == '\\' || c == '"')
            out += '\\';
        out += c;
    }
}

namespace {

// The icon part of a list label: "home icon", or empty.
std::string IconOf(CJQueryWidgetParameters& parameters, const char* file)
{
    if (parameters.GetParameterCount() == 0)
        parameters.LoadWidgetDefinition(file);
    for (int i = 0; i < parameters.GetParameterCount() && i < parameters.GetValueCount(); ++i) {
        std::string name, stored, value;
        parameters.GetNameValueAt(i, name, stored);
        // The value "none" counts as no icon, so the callers need only test for an empty string.
        if (name == "data-icon" && parameters.GetValueText(i, value) && value != "none")
            return value + " icon";
    }
    return {};
}

}  // namespace

// The bracket holds icon and caption, with a comma only between the two: [home icon, Save], [home
// icon], [Save], or [ ] when there is neither.
void CShapeJQuery::GetListLabel(std::string& out)
{
    const std::string icon = IconOf(m_Parameters, DefinitionFile());
    out = std::string(WidgetLabel()) + " [" + icon;
    if (!icon.empty())
        out += m_Text.empty() ? "]" : ", " + m_Text + "]";
    else
        out += m_Text.empty() ? " ]" : m_Text + "]";
}

void CShapeJQueryButton::GetListLabel(std::string& out)
{
    const std::string icon = IconOf(m_Parameters, DefinitionFile());
    std::string description;
    // Only the first action is described, even when the button has several.
    if (CAction* first = GetActionCount() > 0 ? GetActionAt(0) : nullptr)
        first->GetListText(description);
    // The comma is built into `action` for the cases where something stands before it. The last
    // branch uses the bare description instead, so a button with an action alone does not start
    // with a comma, and one with nothing at all shows [ -- ].
    const std::string action = description.empty() ? "" : ", " + description;
    out = std::string(WidgetLabel()) + " [" + icon;
    if (!icon.empty())
        out += (m_Text.empty() ? "" : ", " + m_Text) + action + "]";
    else if (!m_Text.empty())
        out += m_Text + action + "]";
    else
        out += description.empty() ? " -- ]" : description + "]";
}

void CShapeJQueryText::WriteJQueryHtml(const CVKeyFrame*, std::string& out, int)
{
    out = "<";
    std::string level;
    // Returning true for each attribute keeps them all out of `level`, which is also the output
    // string here. It therefore ends up holding just the first htag value, used below as the tag
    // name.
    if (!WriteAttributes(level, [&](const std::string& name, const std::string& value, int) {
            if (name == "htag" && level.empty())
                level = value;
            return true;
        }))
        return;
    // The list view wraps each child in its own list item, so the bare caption replaces the tag
    // begun above.
    if (IsListViewItem()) {
        out = m_Text;
        return;
    }
    out += level + ">" + m_Text + "</" + level + ">";
}

void CShapeJQueryButton::WriteJQueryHtml(const CVKeyFrame*, std::string& out, int)
{
    // A button without actions links to "#". With actions the target starts empty and the first
    // link action fills it; if none of them is a link, it stays empty.
    std::string target = "#";
    if (GetActionCount() > 0) {
        target.clear();
        for (int i = 0; i < GetActionCount(); ++i) {
            CAction* action = GetActionAt(i);
            if (action && (action->IsGetURL() || action->IsBtnGetURL() || action->IsJQueryGoToPage())) {
                action->GetLinkUrl(target);
                target = WithoutBlanks(target);
                break;
            }
        }
    }
    out = "<a href=\"" + Quoted(target) + "\"";
    // A button standing alone gets the button role, one in a control group gets the classes
    // instead, and both carry an id. Other grouped buttons get no id here, and only the navbar's
    // active item gets a class at this point.
    if (!IsInGroup())
        out += " data-role=\"button\" id=\"" + Quoted(Name()) + "\"";
    else if (IsContainerItem())
        out += " class=\"ui-btn ui-corner-all\" id=\"" + Quoted(Name()) + "\"";
    else if (IsNavbarItem() && m_ActiveNavbarItem)
        // jQuery Mobile clears a navbar's mark when its page is left; the
        // persist class gives the page's own item its mark back on return.
        out += " class=\"ui-btn-active ui-state-persist\"";
    static const Default kDefaults[] = {{"data-corners", "true"}, {"data-disabled", "false"},
                                        {"data-shadow", "true"},  {"data-theme", "inherit"},
                                        {"data-mini", "false"},   {"data-icon", "none"}};
    bool icon = false;
    std::string attributes;
    const bool any = WriteAttributes(attributes, [&](const std::string& name, const std::string& value, int i) {
        if (name == "data-icon") {
            std::string n, stored;
            m_Parameters.GetNameValueAt(i, n, stored);
            // `stored` is read as the number of the choice; above 0 means that an icon is set.
            // Text that is not a number reads as 0.
            if (m_Parameters.GetParameter(i)->IsChoice() && std::atoi(stored.c_str()) > 0)
                icon = true;
        }
        // An icon position is dropped unless an icon was seen before it, so data-icon must come
        // ahead of data-iconpos in the parameter order.
        if (name == "data-iconpos" && !icon)
            return true;
        if (IsDefault(kDefaults, name, value))
            return true;
        const bool governed = name == "data-inline" || name == "data-iconpos" || name == "data-disabled";
        // In a toolbar or navbar these three are left out whatever their value, not just when it
        // is the default.
        if (governed && (IsToolbarItem() || IsNavbarItem()))
            return true;
        // Not an attribute of the page: it is kept out in each case, and turns into a ui-btn-left
        // or ui-btn-right class when the toolbar's only button has that position. `attributes` is
        // the string being filled, so the class lands among the attributes written so far.
        if (name == "toolbar-position") {
            if (IsToolbarItem() && m_SoleToolbarButton && (value == "left" || value == "right"))
                attributes += " class=\"ui-btn-" + value + "\"";
            return true;
        }
        return false;
    });
    out += attributes;
    if (!any)
        return;
    out += ">" + m_Text + "</a>";
}

// The caption becomes the field's value, so it is quoted here, unlike captions written as tag
// content. An input element has no closing tag.
void CShapeJQueryTextInput::WriteJQueryHtml(const CVKeyFrame*, std::string& out, int)
{
    out = "<input type=\"text\" name=\"" + Quoted(Name()) + "\" id=\"" + Quoted(Name()) + "\" value=\"" +
          Quoted(m_Text) + "\"";
    static const Default kDefaults[] = {{"data-disabled", "false"}, {"data-theme", "inherit"}, {"data-mini", "false"}};
    if (WriteAttributes(out, [](const std::string& n, const std::string& v, int) { return IsDefault(kDefaults, n, v); }))
        out += ">";
}

namespace {

// The label encloses the input, which ties the caption to the box without a reference by id.
// `attributes` appends to `out` and returns false when the widget has no parameters; the caption
// is then not written.
void WriteChoiceBox(CShapeJQuery& widget, const char* type, const std::string& caption, std::string& out,
                    const std::function<bool(std::string&)>& attributes)
{
    out = std::string("<label><input type=\"") + type + "\" name=\"" + Quoted(widget.Name()) + "\" id=\"" + Quoted(widget.Name()) +
          "\"";
    if (attributes(out))
        out += ">" + caption + "</label>";
}

}  // namespace

void CShapeJQueryCheckBox::WriteJQueryHtml(const CVKeyFrame*, std::string& out, int)
{
    // data-theme is not among these defaults, so the theme is written even when it is "inherit".
    static const Default kDefaults[] = {{"data-disabled", "false"}, {"data-mini", "false"}};
    WriteChoiceBox(*this, "checkbox", m_Text, out, [&](std::string& to) {
        return WriteAttributes(to, [](const std::string& n, const std::string& v, int) { return IsDefault(kDefaults, n, v); });
    });
}

void CShapeJQueryRadioBox::WriteJQueryHtml(const CVKeyFrame*, std::string& out, int)
{
    static const Default kDefaults[] = {{"data-disabled", "false"}, {"data-mini", "false"}};
    WriteChoiceBox(*this, "radio", m_Text, out, [&](std::string& to) {
        return WriteAttributes(to, [](const std::string& n, const std::string& v, int) { return IsDefault(kDefaults, n, v); });
    });
}

// ---- Group widgets ----

template <class Skip>
bool CShapeGroupParentJQuery::WriteAttributes(std::string& out, Skip skip)
{
    return WriteParameters(m_Parameters, DefinitionFile(), out, skip);
}

// Returns 1 for a header, 2 for a footer and 0 for another role or none.
int CShapeGroupParentJQuery::Placement()
{
    if (m_Parameters.GetParameterCount() == 0)
        LoadWidgetDefinition();
    for (int i = 0; i < m_Parameters.GetParameterCount() && i < m_Parameters.GetValueCount(); ++i) {
        std::string name, stored, value;
        m_Parameters.GetNameValueAt(i, name, stored);
        if (name != "data-role" || !m_Parameters.GetValueText(i, value))
            continue;
        if (value == "header")
            return 1;
        if (value == "footer")
            return 2;
    }
    return 0;
}

void CShapeGroupParentJQuery::GetListLabel(std::string& out) { out = std::string(WidgetLabel()) + " " + Name(); }

// The opening names no data-role, unlike the other groups: header or footer comes in with the
// parameters.
void CShapeJQueryToolbar::WriteJQueryHtml(const CVKeyFrame* keyFrame, std::string& out, int page)
{
    out = "<div id=\"" + Quoted(Name()) + "\"";
    static const Default kDefaults[] = {{"data-disabled", "false"}, {"data-theme", "inherit"}};
    if (!WriteAttributes(out, [](const std::string& n, const std::string& v, int) { return IsDefault(kDefaults, n, v); }))
        return;
    out += ">";
    const ShapeByFrame* record = RecordIn(keyFrame, *this);
    if (!record)
        return;
    // Buttons are counted before any child is written, because each button's markup depends on the
    // total. The flag is set to 0 as well as 1, since it stays in the definition and could hold
    // the result of an earlier export.
    int buttons = 0;
    for (int i = 0; i < record->GetChildCount(); ++i)
        if (const ShapeByFrame* child = record->GetChildAt(i); child && child->IsJQueryButton())
            ++buttons;
    for (int i = 0; i < record->GetChildCount(); ++i)
        if (const ShapeByFrame* child = record->GetChildAt(i); child && child->IsJQueryButton() && child->GetShape())
            child->GetShape()->m_SoleToolbarButton = buttons == 1 ? 1 : 0;
    for (int i = 0; i < record->GetChildCount(); ++i) {
        const ShapeByFrame* child = record->GetChildAt(i);
        if (!child)
            continue;
        out += child->IsJQueryNavbar() ? "\n " : "\n    ";
        out += ChildMarkup(*child, keyFrame, page);
    }
    // The test is stricter than the sole-button flag: a button beside a text is the only button,
    // yet the bar has two children and gets no title span. ui-title is the class jQuery Mobile
    // gives a bar's title.
    if (record->GetChildCount() == 1 && record->GetChildAt(0) && record->GetChildAt(0)->IsJQueryButton())
        out += "\n    <span class=\"ui-title\" />";
    out += "\n </div> <!-- end of toolbar -->";
}

void CShapeJQueryContainer::WriteJQueryHtml(const CVKeyFrame* keyFrame, std::string& out, int page)
{
    out = "<div data-role=\"controlgroup\" id=\"" + Quoted(Name()) + "\"";
    static const Default kDefaults[] = {{"data-corners", "true"}, {"data-disabled", "false"}, {"data-shadow", "true"},
                                        {"data-theme", "inherit"}, {"data-mini", "false"}};
    if (!WriteAttributes(out, [](const std::string& n, const std::string& v, int) { return IsDefault(kDefaults, n, v); }))
        return;
    out += ">";
    // The definition itself does not list what the group holds here; the children and their order
    // come from its record in this key frame.
    const ShapeByFrame* record = RecordIn(keyFrame, *this);
    if (!record)
        return;
    for (int i = 0; i < record->GetChildCount(); ++i)
        if (const ShapeByFrame* child = record->GetChildAt(i))
            out += "\n    " + ChildMarkup(*child, keyFrame, page);
    out += "\n    </div> <!-- end of controlgroup -->";
}

void CShapeJQueryListView::WriteJQueryHtml(const CVKeyFrame* keyFrame, std::string& out, int page)
{
    out = "<ul data-role=\"listview\" id=\"" + Quoted(Name()) + "\"";
    static const Default kDefaults[] = {{"data-disabled", "false"}, {"data-theme", "inherit"},
                                        {"data-autodividers", "false"}};
    if (!WriteAttributes(out, [](const std::string& n, const std::string& v, int) { return IsDefault(kDefaults, n, v); }))
        return;
    out += ">";
    // Without a record the list is still closed, just without items.
    if (const ShapeByFrame* record = RecordIn(keyFrame, *this))
        for (int i = 0; i < record->GetChildCount(); ++i)
            if (const ShapeByFrame* child = record->GetChildAt(i))
                out += "\n      <li>" + ChildMarkup(*child, keyFrame, page) + "</li>";
    out += "\n    </ul>";
}

void CShapeJQueryNavbar::WriteJQueryHtml(const CVKeyFrame* keyFrame, std::string& out, int page)
{
    out = " <div data-role=\"navbar\" id=\"" + Quoted(Name()) + "\"";
    if (!WriteAttributes(out, [](const std::string& n, const std::string& v, int) {
            // data-role is already in the opening and must not appear twice. The stored role
            // serves the stage, where "header" docks the bar at the top.
            return (n == "data-disabled" && v == "false") || (n == "data-iconpos" && v == "top") || n == "data-role";
        }))
        return;
    out += ">";
    // jQuery Mobile cannot lay out an empty list (its grid throws and the
    // whole page stays blank), so a bar without items writes none.
    std::string items;
    if (const ShapeByFrame* record = RecordIn(keyFrame, *this))
        for (int i = 0; i < record->GetChildCount(); ++i) {
            const ShapeByFrame* child = record->GetChildAt(i);
            if (!child)
                continue;
            // The item whose index equals the page number is the active one, so page 2 marks the
            // third item. It is set right before the child's markup is written, and cleared for
            // the others because the flag stays in the definition. Empty child entries still use
            // up an index.
            if (CShapeParent* d = child->GetShape())
                d->m_ActiveNavbarItem = i == page ? 1 : 0;
            items += "\n      <li>" + ChildMarkup(*child, keyFrame, page) + "</li>";
        }
    if (!items.empty())
        out += "\n    <ul>" + items + "\n    </ul>";
    out += "\n  </div> <!-- end of navbar -->";
}
