/*
 * Implements the parts a component holds: text overlays, slides, playlist items, content pages,
 * menu entries with their popups, and tree nodes. Each part keeps its fields as text in a record
 * shaped by one of the static tables; getters look a field up by its tag and setters assign it
 * back. Saving writes the part's own record first and then the parts it owns, so nesting in the
 * file follows ownership. Slides and playlist items also check that their files can be found and
 * remember the outcome, and menu and tree parts write themselves as XML items for the published
 * script.
 */
#include "model/shape/component/ComponentParts.h"

#include <iterator>
#include <string>
#include <utility>

#include "common/TextUtils.h"
#include "filenotices.h"
#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "model/DocumentHost.h"
#include "model/ModelStrings.h"
#include "model/SharedMedia.h"

namespace {

using F = HeldFieldLayout;
constexpr HeldField kFlag = HeldField::Flag;
constexpr HeldField kNumber = HeldField::Number;
constexpr HeldField kColour = HeldField::Colour;

constexpr F kOverlay[] = {{"$l$", kNumber}, {"$t$", kNumber}, {"$r$", kNumber}, {"$h$", kNumber}, {"$ra$", kNumber},
    {"$tx$", HeldField::Text, "", 0, nullptr, "$txm$", "$txe$"}, {"$ur$"}, {"$bg$", kColour}, {"$bo$", kColour}};
constexpr HeldLayout kOverlayLayout{"$toi$", "TextOverlayItem", kOverlay};

// The slide's record names two fields "$tt$": the transition time, then the
// overlay transition.
constexpr F kSlide[] = {{"$em$", kFlag}, {"$tr$"}, {"$sm$", kNumber}, {"$tt$", kNumber}, {"$it$", kNumber},
    {"$to$", kNumber}, {"$tt$", kNumber, "1", 81}, {"$ei$", kNumber, "0", 81}, {"$es$", kNumber, "0", 81}, {"$im$"},
    {"$au$"}, {"$bg$", kColour}, {"$lab$", HeldField::Value, "", 97}, {"$ot1$", kNumber, "4", 97},
    {"$ot2$", kNumber, "0", 97}, {"$hyp$", HeldField::Value, "", 103}, {"$tar$", HeldField::Value, "", 103}};
// GetOverlayTransition reads this record by position, so a row added, removed or moved ahead of
// the second "$tt$" must be matched there.
constexpr HeldLayout kSlideLayout{"$shp$", "CSlidePage", kSlide};

constexpr F kPlayerItem[] = {{"$la$"}, {"$fi$"}, {"$fd$", kFlag}, {"$sm$", kNumber, "2", 97}, {"$tt$", kNumber, "1", 97},
    {"$ot1$", kNumber, "5", 97}, {"$ot2$", kNumber, "0", 97}};
constexpr HeldLayout kPlayerItemLayout{"$pli$", "CPlayerItem", kPlayerItem};

// The page's text always takes the block form.
constexpr F kContentPage[] = {{"$bt$", kFlag}, {"$nt$", kNumber}, {"$du$", HeldField::Real}, {"$ct$", kNumber},
    {"$wd$", kNumber, "0", 68}, {"$ht$", kNumber, "0", 68}, {"$txm$", HeldField::Block, "", 0, nullptr, nullptr, "$txe$"}};
constexpr HeldLayout kContentPageLayout{"$cp$", "CContentPage", kContentPage};

constexpr F kPopup[] = {{"$or$", kNumber}, {"$wi$", kNumber}};
constexpr HeldLayout kPopupLayout{"$mpb$", "CMenuPopup", kPopup};

constexpr F kLabelValue[] = {{"$n$"}, {"$v$"}};
constexpr HeldLayout kMenuItemLayout{"$mti$", "CMenuItem", kLabelValue};
// A node's message names the label's tag for either of its two lines.
constexpr F kTreeLabelValue[] = {{"$n$"}, {"$v$", HeldField::Value, "0", 0, nullptr, nullptr, nullptr, "$n$"}};
constexpr HeldLayout kTreeItemLayout{"$tci$", "CTreeComponentTreeItem", kTreeLabelValue};

}  // namespace

// Gives a new overlay its starting box and colours. Colours are held as decimal text: 16777215 is
// 0xFFFFFF, white.
CTextOverlayItem::CTextOverlayItem() : m_Record(kOverlayLayout)
{
    static const std::pair<const char*, const char*> kDefaults[] = {{"$l$", "20"}, {"$t$", "10"}, {"$r$", "6"},
        {"$h$", "30"}, {"$ra$", "0"}, {"$tx$", ""}, {"$ur$", ""}, {"$bg$", "16777215"}, {"$bo$", "0"}};
    for (const auto& [tag, value] : kDefaults)
        m_Record.Assign(tag, value);
}

std::string CTextOverlayItem::GetText() const
{
    const std::string* text = m_Record.Find("$tx$");
    return text ? *text : std::string();
}

void CTextOverlayItem::FormatListLine(std::string& out) const
{
    // The cut comes before line breaks are dropped, so the result can be shorter than 100: a text
    // whose first 100 bytes hold one "\r\n" gives 98.
    out = GetText().substr(0, 100);
    std::erase_if(out, [](char c) { return c == '\r' || c == '\n'; });
}

// Takes over the box fields and the two colours but leaves this overlay's own "$tx$" and "$ur$"
// alone. A field the model lacks keeps its present value here.
void CTextOverlayItem::CopyBoxFrom(const CTextOverlayItem& model)
{
    for (const char* tag : {"$l$", "$t$", "$r$", "$h$", "$ra$", "$bg$", "$bo$"})
        if (const std::string* value = model.m_Record.Find(tag))
            m_Record.Assign(tag, *value);
}

int CTextOverlayItem::Save(CRecordWriter& writer) const
{
    m_Record.Save(writer);
    return writer.Ok() ? 1 : 0;
}

CSlidePage::CSlidePage() : m_Record(kSlideLayout)
{
    static const std::pair<const char*, const char*> kDefaults[] = {{"$em$", "1"}, {"$tr$", "0x4013ff40"},
        {"$sm$", "2"}, {"$tt$", "1"}, {"$it$", "4"}, {"$to$", "0"}, {"$ei$", "0"}, {"$es$", "1"}, {"$im$", ""},
        {"$au$", ""}, {"$bg$", "16777215"}, {"$lab$", ""}, {"$ot1$", "4"}, {"$ot2$", "0"}, {"$hyp$", ""},
        {"$tar$", "_blank"}};
    for (const auto& [tag, value] : kDefaults)
        m_Record.Assign(tag, value);
    // The table above sets "$tt$" once, which is the transition time. The second field of that tag
    // needs its own call, because it can only be told apart by its occurrence number.
    SetOverlayTransition(1);
}

std::string CSlidePage::Text(const char* tag) const
{
    const std::string* value = m_Record.Find(tag);
    return value ? *value : std::string();
}

// An absent field reaches the parser as empty text.
int CSlidePage::Number(const char* tag) const { return ParseRecordInt(Text(tag)); }

int CSlidePage::GetOverlayTransition() const
{
    // The second "$tt$" of the record.
    const std::vector<std::string>& values = m_Record.Values();
    // Values are counted from 0 in table order: "$em$" is 0, the first "$tt$" is 3 and the second
    // is 6. A record with fewer values answers 1, the same as a new slide.
    return values.size() > 6 ? ParseRecordInt(values[6]) : 1;
}

// A slide showing photo.jpg with the link page.htm is listed as "photo.jpg [page.htm]"; without a
// link only the file name appears.
void CSlidePage::GetListText(std::string& out) const
{
    out = GetImageFile();
    if (const std::string link = Text("$hyp$"); !link.empty())
        out += " [" + link + "]";
}

// The last argument picks the occurrence of the tag, counted from 0, so 1 is the second "$tt$".
// Without it the transition time would be overwritten.
void CSlidePage::SetOverlayTransition(int index) { m_Record.Assign("$tt$", std::to_string(index), 1); }

// The order is the slide's record, its HTML5 transition if it has one, then the overlays in list
// order. The first part that fails ends the save with 0, leaving what was already written in the
// writer.
int CSlidePage::Save(CRecordWriter& writer) const
{
    m_Record.Save(writer);
    if (m_Html5Transition && !m_Html5Transition->Save(writer))
        return 0;
    for (const auto& overlay : m_Overlays)
        if (!overlay->Save(writer))
            return 0;
    return writer.Ok() ? 1 : 0;
}

// Makes a deep copy: the transition and each overlay are new objects owned by the copy. The
// missing-image mark and the character ids from an export are not carried over.
std::unique_ptr<CSlidePage> CSlidePage::Clone() const
{
    auto copy = std::make_unique<CSlidePage>();
    copy->m_Record = m_Record;
    // Clone returns a plain pointer, which reset takes into ownership. The cast is not checked at
    // run time and relies on a held effect cloning to a held effect.
    if (m_Html5Transition)
        copy->m_Html5Transition.reset(static_cast<CHeldEffect*>(m_Html5Transition->Clone()));
    for (const auto& overlay : m_Overlays)
        copy->m_Overlays.push_back(std::make_unique<CTextOverlayItem>(*overlay));
    return copy;
}

void CSlidePage::ExportImageToSwf(CSlideMediaSink& sink, int& idCounter)
{
    // An id of 0 means nothing was written, and the id from an earlier export then stays in place.
    if (const int id = sink.WriteSlideImage(GetImageFile(), idCounter))
        m_ImageCharacterId = id;
}

void CSlidePage::ExportSoundToSwf(CSlideMediaSink& sink, int& idCounter)
{
    if (const int id = sink.WriteSlideSound(GetSoundFile(), idCounter))
        m_SoundCharacterId = id;
}

// Ownership goes both ways: the slide takes the new transition and the caller gets the previous
// one, which may be null. Passing null removes the transition, and ignoring the result destroys
// the old one.
std::unique_ptr<CHeldEffect> CSlidePage::SetHtml5Transition(std::unique_ptr<CHeldEffect> transition)
{
    std::swap(m_Html5Transition, transition);
    return transition;
}

CPlayerItem::CPlayerItem() : m_Record(kPlayerItemLayout)
{
    static const std::pair<const char*, const char*> kDefaults[] = {{"$la$", ""}, {"$fi$", ""}, {"$fd$", "0"},
        {"$sm$", "2"}, {"$tt$", "1"}, {"$ot1$", "5"}, {"$ot2$", "0"}};
    for (const auto& [tag, value] : kDefaults)
        m_Record.Assign(tag, value);
}

std::string CPlayerItem::Text(const char* tag) const
{
    const std::string* text = m_Record.Find(tag);
    return text ? *text : std::string();
}

// Answers 0 both for an absent field and for text that does not parse as a number.
int CPlayerItem::Number(const char* tag) const
{
    int value = 0;
    const std::string* text = m_Record.Find(tag);
    return text && ParseRecordInt(*text, value) ? value : 0;
}

// The overlay stays owned by the item; an index out of range gives null.
CTextOverlayItem* CPlayerItem::GetOverlay(int index) const
{
    return index >= 0 && index < GetOverlayCount() ? m_Overlays[static_cast<size_t>(index)].get() : nullptr;
}

void CPlayerItem::FormatListLine(std::string& out) const
{
    out = GetFile();
    if (GetFrequencyData())
        out += " with frequency data";
}

int CPlayerItem::Save(CRecordWriter& writer) const
{
    m_Record.Save(writer);
    for (const auto& overlay : m_Overlays)
        if (!overlay->Save(writer))
            return 0;
    return writer.Ok() ? 1 : 0;
}

int CSlidePage::CheckImageFile(CDocumentHost& document)
{
    // The mark tells the last check's outcome: a file found later clears it.
    m_ImageMissing = 0;
    std::string file = GetImageFile();
    // A web address counts as found without any search and is left as it stands.
    if (IsWebAddress(file))
        return 1;
    if (!LocateStoredFile(document, file, ModelString(IDS_CANT_FIND_IMAGE_FILE),
                          CDocumentHost::MissingFileKind::Image)) {
        m_ImageMissing = 1;
        return 0;
    }
    // Whatever path the search leaves in the local string becomes the slide's image file.
    SetImageFile(file);
    return 1;
}

int CPlayerItem::CheckFile(CDocumentHost& document)
{
    // Cleared before the early return below, so that an item changed from a lost file to a web
    // address does not keep its old mark.
    m_FileMissing = 0;
    std::string file = GetFile();
    // Any web address the program knows, not only "http:".
    if (IsWebAddress(file))
        return 1;
    if (!LocateStoredFile(document, file, ModelString(IDS_CANT_FIND_MEDIA_FILE),
                          CDocumentHost::MissingFileKind::Other)) {
        m_FileMissing = 1;
        return 0;
    }
    SetFile(file);
    return 1;
}

// Unlike a slide's clone, this one also takes over the missing-file mark, so a copied item shows
// the outcome of the last check without a new one.
std::unique_ptr<CPlayerItem> CPlayerItem::Clone() const
{
    auto copy = std::make_unique<CPlayerItem>();
    copy->m_Record = m_Record;
    copy->m_FileMissing = m_FileMissing;
    for (const auto& overlay : m_Overlays)
        copy->m_Overlays.push_back(std::make_unique<CTextOverlayItem>(*overlay));
    return copy;
}

CContentPage::CContentPage() : m_Record(kContentPageLayout)
{
    // A page made here must read back: the reader takes only 0 or 1 for "$bt$".
    static const std::pair<const char*, const char*> kDefaults[] = {{"$bt$", "1"}, {"$nt$", "0"}, {"$du$", "3"},
        {"$ct$", "0"}, {"$wd$", "0"}, {"$ht$", "0"}, {"$txm$", ""}};
    for (const auto& [tag, value] : kDefaults)
        m_Record.Assign(tag, value);
}

std::string CContentPage::GetText() const
{
    // The block keeps each line with its line feed.
    const std::string* text = m_Record.Find("$txm$");
    std::string out = text ? *text : std::string();
    // All line breaks at the end go, not just the last one: "abc\r\n\r\n" gives "abc". Breaks
    // inside the text stay.
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r'))
        out.pop_back();
    return out;
}

// The kind is stored unchecked; a number without a name is only caught by GetKindName.
void CContentPage::SetKindAndText(int kind, const std::string& text)
{
    m_Record.Assign("$ct$", std::to_string(kind));
    m_Record.Assign("$txm$", text);
}

int CContentPage::Save(CRecordWriter& writer) const
{
    m_Record.Save(writer);
    return writer.Ok() ? 1 : 0;
}

int CContentPage::GetKind() const
{
    int kind = 0;
    const std::string* text = m_Record.Find("$ct$");
    return text && ParseRecordInt(*text, kind) ? kind : 0;
}

void CContentPage::GetKindName(std::string& out) const
{
    // The position is the saved "$ct$" number, so the order is bound to the file format: 4 is
    // "graphic file". A new kind belongs at the end. Numbers outside the table, such as 7 or -1,
    // give an empty name.
    static const char* const kNames[] = {"text", "html", "text file", "html file", "graphic file",
        "symbol movie clip", "symbol image"};
    const int kind = GetKind();
    out = kind >= 0 && kind < static_cast<int>(std::size(kNames)) ? kNames[kind] : "";
}

CMenuItem::CMenuItem() : m_Record(kMenuItemLayout) {}

std::string CMenuItem::GetLabel() const
{
    const std::string* text = m_Record.Find("$n$");
    return text ? *text : std::string();
}

std::string CMenuItem::GetValue() const
{
    const std::string* text = m_Record.Find("$v$");
    return text ? *text : std::string();
}

void CMenuItem::SetLabelAndValue(const std::string& label, const std::string& value)
{
    m_Record.Assign("$n$", label);
    m_Record.Assign("$v$", value);
}

// The two fields go out under the tag ClassTag answers, not the one in the layout, so kinds of
// entry can share one table. A sub-menu follows its entry at once and saves its own entries the
// same way, to any depth.
int CMenuItem::Save(CRecordWriter& writer) const
{
    m_Record.SaveAs(writer, ClassTag());
    if (const CMenuPopup* popup = GetPopup(); popup && !popup->Save(writer))
        return 0;
    return writer.Ok() ? 1 : 0;
}

// The sub-menu is cloned, so editing the copy's entries leaves the original's alone.
CMenuPopupItem::CMenuPopupItem(const CMenuPopupItem& other)
    : CMenuItem(other), m_Popup(other.m_Popup ? other.m_Popup->Clone() : nullptr)
{
}

CMenuPopupItem::~CMenuPopupItem() = default;

// Hands back the previous sub-menu, possibly null, for the caller to keep or let go.
std::unique_ptr<CMenuPopup> CMenuPopupItem::SetSubmenu(std::unique_ptr<CMenuPopup> popup)
{
    std::swap(m_Popup, popup);
    return popup;
}

CMenuPopup::CMenuPopup() : m_Record(kPopupLayout)
{
    m_Record.Assign("$or$", "0");
    // The same width GetItemWidth falls back to when the field cannot be read; the two should be
    // changed together.
    m_Record.Assign("$wi$", "100");
}

// Erasing destroys the entry along with any sub-menu it owns. An index out of range is ignored.
void CMenuPopup::DeleteItem(int index)
{
    if (index >= 0 && index < GetItemCount())
        m_Items.erase(m_Items.begin() + index);
}

void CMenuPopup::SwapItems(int first, int second)
{
    // Only the pointers trade places, so pointers held elsewhere to either entry stay valid.
    if (first >= 0 && second >= 0 && first < GetItemCount() && second < GetItemCount())
        std::swap(m_Items[static_cast<size_t>(first)], m_Items[static_cast<size_t>(second)]);
}

int CMenuPopup::GetOrientation() const
{
    int value = 0;
    const std::string* text = m_Record.Find("$or$");
    return text && ParseRecordInt(*text, value) ? value : 0;
}

void CMenuPopup::SetOrientation(int orientation) { m_Record.Assign("$or$", std::to_string(orientation)); }

int CMenuPopup::GetItemWidth() const
{
    int value = 0;
    const std::string* text = m_Record.Find("$wi$");
    return text && ParseRecordInt(*text, value) ? value : 100;
}

void CMenuPopup::SetItemWidth(int width) { m_Record.Assign("$wi$", std::to_string(width)); }

CMenuPopup::CMenuPopup(const CMenuPopup& other) : m_Record(other.m_Record)
{
    for (const auto& item : other.m_Items)
        m_Items.push_back(item->Clone());
}

// No count of entries is written: the end tag alone closes the list, and it is written for an
// empty popup too.
int CMenuPopup::Save(CRecordWriter& writer) const
{
    m_Record.SaveAs(writer, BeginTag());
    for (const auto& item : m_Items)
        if (!item->Save(writer))
            return 0;
    writer.Tag(EndTag());
    return writer.Ok() ? 1 : 0;
}

CTreeComponentTreeItem::CTreeComponentTreeItem() : m_Record(kTreeItemLayout) {}

// Each pass takes one node off the pending list and moves its children onto it, so a node is
// destroyed only once it has no children left. However deep the tree, destructors never nest more
// than one level below this one.
CTreeComponentTreeItem::~CTreeComponentTreeItem()
{
    // Children are freed here, not each by its own destructor in turn.
    std::vector<std::unique_ptr<CTreeComponentTreeItem>> pending = std::move(m_Children);
    while (!pending.empty()) {
        std::unique_ptr<CTreeComponentTreeItem> item = std::move(pending.back());
        pending.pop_back();
        for (auto& child : item->m_Children)
            pending.push_back(std::move(child));
        // The moved-out slots are still in the vector as null pointers. Left there, the item's own
        // destructor, which runs at the end of this pass, would take them for children and read
        // through null.
        item->m_Children.clear();
    }
}

int CTreeComponentTreeItem::Save(CRecordWriter& writer) const
{
    // Depth first without recursion: a deep tree read from a file must not
    // run the stack out.
    std::vector<std::pair<const CTreeComponentTreeItem*, size_t>> stack{{this, 0}};
    m_Record.Save(writer);
    while (!stack.empty()) {
        // These are references into the stack's top entry, so advancing the index is remembered
        // for when the walk comes back to this node.
        auto& [item, next] = stack.back();
        if (next < item->m_Children.size()) {
            const CTreeComponentTreeItem* child = item->m_Children[next++].get();
            child->m_Record.Save(writer);
            // Growing the stack may move its entries and leave both references dangling, so the
            // child is fetched and the index advanced before this, and neither reference is used
            // after it.
            stack.push_back({child, 0});
            continue;
        }
        // Reached once a node has no more children to write, so each node gets one end tag, the
        // root included. A root with children A and B, where A holds A1, gives: root, A, A1, end,
        // end, B, end, end.
        writer.Tag("$tce$");
        stack.pop_back();
    }
    return writer.Ok() ? 1 : 0;
}

// Copies the whole subtree without recursion. Nodes are visited in no fixed reading order, but the
// children of a node are added together and in sequence, so sibling order is kept. The copy's top
// node is given no parent here.
std::unique_ptr<CTreeComponentTreeItem> CTreeComponentTreeItem::Clone() const
{
    auto copy = std::make_unique<CTreeComponentTreeItem>();
    copy->m_Record = m_Record;
    std::vector<std::pair<const CTreeComponentTreeItem*, CTreeComponentTreeItem*>> stack{{this, copy.get()}};
    while (!stack.empty()) {
        // Copied out, not referenced, because the entry is gone after the pop.
        auto [from, to] = stack.back();
        stack.pop_back();
        for (const auto& child : from->m_Children) {
            auto made = std::make_unique<CTreeComponentTreeItem>();
            made->m_Record = child->m_Record;
            // The plain pointer is taken before ownership passes to the parent. The node itself
            // does not move, so the pointer stays good for the later visit.
            stack.push_back({child.get(), made.get()});
            to->AddChild(std::move(made));
        }
    }
    return copy;
}

// Expects a non-null item. The parent link is set here, so children should be added through this
// method and not straight into the list.
void CTreeComponentTreeItem::AddChild(std::unique_ptr<CTreeComponentTreeItem> item)
{
    item->SetParentItem(this);
    m_Children.push_back(std::move(item));
}

// Compares addresses and looks at direct children only; -1 means the node is not among them.
int CTreeComponentTreeItem::IndexOfChild(const CTreeComponentTreeItem* child) const
{
    for (size_t i = 0; i < m_Children.size(); ++i)
        if (m_Children[i].get() == child)
            return static_cast<int>(i);
    return -1;
}

bool CTreeComponentTreeItem::AddChildAfterEdit(std::unique_ptr<CTreeComponentTreeItem> child,
                                               const std::function<bool(CTreeComponentTreeItem&)>& edit)
{
    // The edit runs while the child is still outside the tree. If it answers false, the tree is
    // unchanged and the child is destroyed with the parameter.
    if (!child || !edit || !edit(*child))
        return false;
    AddChild(std::move(child));
    return true;
}

// Destroys the child and its whole subtree, so the caller's pointer is dead afterwards. A node
// that is not a direct child is left alone.
void CTreeComponentTreeItem::RemoveChild(CTreeComponentTreeItem* child)
{
    const int index = IndexOfChild(child);
    if (index >= 0)
        m_Children.erase(m_Children.begin() + index);
}

void CTreeComponentTreeItem::SwapChildren(int first, int second)
{
    const int count = GetChildCount();
    if (first >= 0 && second >= 0 && first < count && second < count)
        std::swap(m_Children[static_cast<size_t>(first)], m_Children[static_cast<size_t>(second)]);
}

std::string CTreeComponentTreeItem::GetLabel() const
{
    const std::string* text = m_Record.Find("$n$");
    return text ? *text : std::string();
}

std::string CTreeComponentTreeItem::GetId() const
{
    const std::string* text = m_Record.Find("$v$");
    return text ? *text : std::string();
}

void CTreeComponentTreeItem::SetLabelAndId(const std::string& label, const std::string& id)
{
    m_Record.Assign("$n$", label);
    m_Record.Assign("$v$", id);
}

namespace {

// The text inside a quoted attribute of a script's XML literal: the
// markup characters as entities, so that no label can end the attribute
// or the literal, and the script's escapes for the rest.
std::string XmlAttributeText(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        // Each input character is handled once, so an added ampersand or backslash is never
        // escaped again. R&D's becomes R&amp;D\'s.
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else {
            if (c == '\\' || c == '"' || c == '\'')
                out += '\\';
            out += c;
        }
    }
    return out;
}

}  // namespace

void CMenuItem::WriteXml(std::string& out) const
{
    out += "<item label='" + XmlAttributeText(GetLabel()) + "' value='" + XmlAttributeText(GetValue()) + "' />\r\n";
}

// Writes an entry that encloses its sub-menu's entries. The orientation is reversed on the way
// out: a stored 1 is written as 0, and any other value, including the 0 used for an unreadable
// field, as 1.
void CMenuPopupItem::WriteXml(std::string& out) const
{
    // An entry read without its sub-menu opens an empty one, as a new
    // sub-menu entry does.
    const CSubmenuPopup empty;
    // The cast gives both branches one type, so this binds to the existing popup without copying
    // it. The empty popup is declared first because the reference may point to it until the end.
    const CMenuPopup& popup = m_Popup ? *m_Popup : static_cast<const CMenuPopup&>(empty);
    // The published menu counts 0 as down, 1 as across.
    std::string element = "<item label='" + XmlAttributeText(GetLabel()) + "' value='" +
                          XmlAttributeText(GetValue()) + "' orientation='" +
                          (popup.GetOrientation() == 1 ? "0" : "1") + "' subwidth='" +
                          std::to_string(popup.GetItemWidth()) + "'>\r\n";
    // Nested entries append to the same string before the closing tag is added, which puts them
    // inside this element.
    for (const auto& item : popup.m_Items)
        if (item)
            item->WriteXml(element);
    element += "</item>\r\n";
    out += element;
}

// The nesting of the elements follows the tree, with children in list order. A node without
// children still gets separate opening and closing tags.
void CTreeComponentTreeItem::WriteXml(std::string& out) const
{
    out += "<item label='" + XmlAttributeText(GetLabel()) + "' id='" + XmlAttributeText(GetId()) + "'>\r\n";
    for (const auto& child : m_Children)
        child->WriteXml(out);
    out += "</item>\r\n";
}
