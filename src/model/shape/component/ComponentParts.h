// What the slide show, the media player, the scroll pane, the menu and the
// tree keep besides their definition: slides with their text overlays,
// playlist items, content pages, menu popups and entries, tree items. Each
// keeps its values as read and writes them back unchanged.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "format/zev/HeldRecord.h"
#include "model/effect/HeldEffect.h"

class CDocumentHost;

class CTextOverlayItem {
public:
    // A new overlay: 20, 10 from the top, corner 6, height 30, white on black.
    CTextOverlayItem();
    int Load(CRecordReader& reader) { return m_Record.Load(reader); }
    int Save(CRecordWriter& writer) const;
    std::unique_ptr<CTextOverlayItem> Clone() const { return std::make_unique<CTextOverlayItem>(*this); }
    std::string GetText() const;
    // The first 100 characters of the text, without its line breaks.
    void FormatListLine(std::string& out) const;
    // The box of `model`: its place, corner, height, reference and colours,
    // not its text or link.
    void CopyBoxFrom(const CTextOverlayItem& model);
    CHeldRecord m_Record;
};

// What writes a slide's picture and sound into the movie being exported.
class CSlideMediaSink {
public:
    virtual ~CSlideMediaSink() = default;
    // Writes the file as a definition under the next id of `idCounter`, the
    // path as the slide stores it; answers that id, or 0 when no definition
    // was written (a missing file takes no id, an unreadable one does).
    virtual int WriteSlideImage(const std::string& path, int& idCounter) = 0;
    virtual int WriteSlideSound(const std::string& path, int& idCounter) = 0;
};

// A slide of a slide show: its own record, then its HTML5 transition and
// its overlays.
class CSlidePage {
public:
    CSlidePage();
    int Load(CRecordReader& reader) { return m_Record.Load(reader); }
    int Save(CRecordWriter& writer) const;
    std::unique_ptr<CSlidePage> Clone() const;
    // Each answers what the slide held before (null when nothing).
    std::unique_ptr<CHeldEffect> SetHtml5Transition(std::unique_ptr<CHeldEffect> transition);
    void AddTextOverlay(std::unique_ptr<CTextOverlayItem> overlay) { m_Overlays.push_back(std::move(overlay)); }
    const CHeldEffect* GetHtml5Transition() const { return m_Html5Transition.get(); }
    bool HasHtml5Transition() const { return m_Html5Transition != nullptr; }
    void DeleteHtml5Transition() { m_Html5Transition.reset(); }

    // The fields of the record, by meaning.
    std::string GetImageFile() const { return Text("$im$"); }
    void SetImageFile(const std::string& path) { m_Record.Assign("$im$", path); }
    std::string GetTransitionId() const { return Text("$tr$"); }
    void SetTransitionId(const std::string& id) { m_Record.Assign("$tr$", id); }
    int GetSlideDuration() const { return Number("$it$"); }
    void SetSlideDuration(int seconds) { m_Record.Assign("$it$", std::to_string(seconds)); }
    // 0 scale to fit, 1 scale and crop, 2 crop.
    int GetCropScale() const { return Number("$sm$"); }
    void SetCropScale(int index) { m_Record.Assign("$sm$", std::to_string(index)); }
    // 0 embedded in the movie, 1 loaded from beside it.
    int GetImageEmbedLoad() const { return Number("$ei$"); }
    void SetImageEmbedLoad(int load) { m_Record.Assign("$ei$", std::to_string(load)); }
    std::uint32_t GetBackgroundColor() const { return static_cast<std::uint32_t>(std::strtoul(Text("$bg$").c_str(), nullptr, 10)); }
    void SetBackgroundColor(std::uint32_t colour) { m_Record.Assign("$bg$", std::to_string(colour)); }
    int GetOverlayTransition() const;
    void SetOverlayTransition(int index);
    // Any field by its tag (the first "$tt$" is the transition time).
    std::string Field(const char* tag) const { return Text(tag); }
    void SetField(const char* tag, const std::string& value) { m_Record.Assign(tag, value); }
    // The image file, then " [link]" when the slide links somewhere.
    void GetListText(std::string& out) const;

    // 0 embedded in the movie, 1 loaded from beside it.
    int GetSoundEmbedLoad() const { return Number("$es$"); }
    std::string GetSoundFile() const { return Text("$au$"); }
    // The picture looked for as the media player's files are (see
    // CPlayerItem::CheckFile); 0, and the slide marked, when none is found.
    int CheckImageFile(CDocumentHost& document);

    // The picture and the sound written into an SWF movie under the next ids
    // of `idCounter`, their ids kept; a file the sink cannot write keeps none.
    void ExportImageToSwf(CSlideMediaSink& sink, int& idCounter);
    void ExportSoundToSwf(CSlideMediaSink& sink, int& idCounter);

    CHeldRecord m_Record;
    std::unique_ptr<CHeldEffect> m_Html5Transition;
    std::vector<std::unique_ptr<CTextOverlayItem>> m_Overlays;
    // Working values of the current export, never saved or copied: the names
    // the movie's scripts find the picture and the sound by, and their ids.
    std::string m_ImageSymbolName;
    std::string m_SoundSymbolName;
    std::string m_ImageClassName;
    int m_ImageCharacterId = 0;
    int m_SoundCharacterId = 0;
    // The page's class of the slide's HTML5 transition, empty for none.
    std::string m_EffectClassName;
    // Set when the picture was not found; not saved.
    int m_ImageMissing = 0;

private:
    std::string Text(const char* tag) const;
    int Number(const char* tag) const;
};

// A media player's playlist entry and its overlays. A new entry has no
// file or label, fades, crops, and shows overlays for 5 seconds.
class CPlayerItem {
public:
    CPlayerItem();
    int Load(CRecordReader& reader) { return m_Record.Load(reader); }
    int Save(CRecordWriter& writer) const;
    std::unique_ptr<CPlayerItem> Clone() const;
    void AddTextOverlay(std::unique_ptr<CTextOverlayItem> overlay) { m_Overlays.push_back(std::move(overlay)); }
    int GetOverlayCount() const { return static_cast<int>(m_Overlays.size()); }
    CTextOverlayItem* GetOverlay(int index) const;
    void DeleteOverlays() { m_Overlays.clear(); }

    // The fields of the record, by meaning.
    std::string GetLabel() const { return Text("$la$"); }
    void SetLabel(const std::string& label) { m_Record.Assign("$la$", label); }
    std::string GetFile() const { return Text("$fi$"); }
    void SetFile(const std::string& file) { m_Record.Assign("$fi$", file); }
    int GetFrequencyData() const { return Number("$fd$"); }
    void SetFrequencyData(int on) { m_Record.Assign("$fd$", on ? "1" : "0"); }
    // Index into none, fade, and the slides from top, right, bottom, left.
    int GetTransition() const { return Number("$tt$"); }
    void SetTransition(int index) { m_Record.Assign("$tt$", std::to_string(index)); }
    // 0 scale to fit, 1 scale and crop, 2 crop.
    int GetCropScale() const { return Number("$sm$"); }
    void SetCropScale(int index) { m_Record.Assign("$sm$", std::to_string(index)); }
    int GetOverlayDuration() const { return Number("$ot1$"); }
    void SetOverlayDuration(int seconds) { m_Record.Assign("$ot1$", std::to_string(seconds)); }
    // Index into 1 to 10 seconds.
    int GetTransitionDuration() const { return Number("$ot2$"); }
    void SetTransitionDuration(int index) { m_Record.Assign("$ot2$", std::to_string(index)); }

    // The file, and " with frequency data" when that is set.
    void FormatListLine(std::string& out) const;
    // An address is taken as it is; a file is looked for as the document
    // looks for its pictures (beside it, in the alternate folder, then the
    // user's choice), the item taking the path found. 0, and the item
    // marked missing, when none is found.
    int CheckFile(CDocumentHost& document);

    CHeldRecord m_Record;
    std::vector<std::unique_ptr<CTextOverlayItem>> m_Overlays;
    // Set when the file was not found; not saved.
    int m_FileMissing = 0;

private:
    std::string Text(const char* tag) const;
    int Number(const char* tag) const;
};

// A page of a scroll pane.
class CContentPage {
public:
    CContentPage();
    int Load(CRecordReader& reader) { return m_Record.Load(reader); }
    std::unique_ptr<CContentPage> Clone() const
    {
        auto copy = std::make_unique<CContentPage>();
        copy->m_Record = m_Record;
        return copy;
    }
    int Save(CRecordWriter& writer) const;
    int GetKind() const;
    std::string GetText() const;
    void SetKindAndText(int kind, const std::string& text);
    // The kind's name as the page lists show it.
    void GetKindName(std::string& out) const;
    CHeldRecord m_Record;
};

class CMenuPopup;

// An entry of a menu popup: a text entry, or one that opens a sub-menu.
class CMenuItem {
public:
    CMenuItem();
    virtual ~CMenuItem() = default;
    int Load(CRecordReader& reader) { return m_Record.Load(reader); }
    int Save(CRecordWriter& writer) const;
    virtual std::unique_ptr<CMenuItem> Clone() const = 0;
    // A text entry keeps no sub-menu and hands it back.
    virtual std::unique_ptr<CMenuPopup> SetSubmenu(std::unique_ptr<CMenuPopup> popup) { return popup; }
    virtual CMenuPopup* GetPopup() const { return nullptr; }
    // The line the menu contents list shows for the entry.
    virtual void GetListText(std::string& out) const { out = GetLabel(); }
    // Appends the entry as the published menu reads it: an "<item ... />"
    // line, or for a sub-menu entry an element holding its entries.
    virtual void WriteXml(std::string& out) const;
    std::string GetLabel() const;
    std::string GetValue() const;
    void SetLabelAndValue(const std::string& label, const std::string& value);

    CHeldRecord m_Record;

protected:
    CMenuItem(const CMenuItem& other) = default;
    virtual const char* ClassTag() const = 0;
};

class CMenuTextItem : public CMenuItem {
public:
    std::unique_ptr<CMenuItem> Clone() const override { return std::make_unique<CMenuTextItem>(*this); }

protected:
    const char* ClassTag() const override { return "$mti$"; }
};

class CMenuPopupItem : public CMenuItem {
public:
    CMenuPopupItem() = default;
    CMenuPopupItem(const CMenuPopupItem& other);
    ~CMenuPopupItem() override;
    std::unique_ptr<CMenuItem> Clone() const override { return std::make_unique<CMenuPopupItem>(*this); }
    // Answers the sub-menu held before.
    std::unique_ptr<CMenuPopup> SetSubmenu(std::unique_ptr<CMenuPopup> popup) override;
    CMenuPopup* GetPopup() const override { return m_Popup.get(); }
    void GetListText(std::string& out) const override { out = GetLabel() + " [submenu]"; }
    void WriteXml(std::string& out) const override;

protected:
    const char* ClassTag() const override { return "$mpi$"; }

private:
    std::unique_ptr<CMenuPopup> m_Popup;
};

// A popup: its orientation and entry width, then its entries, between its
// opening and closing tags.
class CMenuPopup {
public:
    CMenuPopup();
    virtual ~CMenuPopup() = default;
    int Load(CRecordReader& reader) { return m_Record.Load(reader); }
    int Save(CRecordWriter& writer) const;
    virtual std::unique_ptr<CMenuPopup> Clone() const = 0;
    int GetItemCount() const { return static_cast<int>(m_Items.size()); }
    CMenuItem* GetItemAt(int index) const { return m_Items.at(static_cast<size_t>(index)).get(); }
    void AddItem(std::unique_ptr<CMenuItem> item) { m_Items.push_back(std::move(item)); }
    // Out-of-range indices change nothing.
    void DeleteItem(int index);
    void SwapItems(int first, int second);
    // 0 horizontal, 1 vertical.
    int GetOrientation() const;
    void SetOrientation(int orientation);
    // The width of an entry in pixels.
    int GetItemWidth() const;
    void SetItemWidth(int width);

    CHeldRecord m_Record;
    std::vector<std::unique_ptr<CMenuItem>> m_Items;
    // The popup that was current when this one was opened; the reader only
    // uses it to close this one again.
    CMenuPopup* m_Parent = nullptr;

protected:
    CMenuPopup(const CMenuPopup& other);
    virtual const char* BeginTag() const = 0;
    virtual const char* EndTag() const = 0;
};

class CMainmenuPopup : public CMenuPopup {
public:
    CMainmenuPopup() = default;
    std::unique_ptr<CMenuPopup> Clone() const override { return std::unique_ptr<CMenuPopup>(new CMainmenuPopup(*this)); }

protected:
    CMainmenuPopup(const CMainmenuPopup& other) = default;
    const char* BeginTag() const override { return "$mpb$"; }
    const char* EndTag() const override { return "$mpe$"; }
};

class CSubmenuPopup : public CMenuPopup {
public:
    CSubmenuPopup() = default;
    std::unique_ptr<CMenuPopup> Clone() const override { return std::unique_ptr<CMenuPopup>(new CSubmenuPopup(*this)); }

protected:
    CSubmenuPopup(const CSubmenuPopup& other) = default;
    const char* BeginTag() const override { return "$spb$"; }
    const char* EndTag() const override { return "$spe$"; }
};

// A node of a tree component: its label and value, then its children.
class CTreeComponentTreeItem {
public:
    CTreeComponentTreeItem();
    ~CTreeComponentTreeItem();
    CTreeComponentTreeItem(const CTreeComponentTreeItem&) = delete;
    CTreeComponentTreeItem& operator=(const CTreeComponentTreeItem&) = delete;
    int Load(CRecordReader& reader) { return m_Record.Load(reader); }
    // "$tci$", the label and value, the children's records, "$tce$".
    int Save(CRecordWriter& writer) const;
    std::unique_ptr<CTreeComponentTreeItem> Clone() const;
    // Takes the child and makes this item its parent.
    void AddChild(std::unique_ptr<CTreeComponentTreeItem> item);
    void SetParentItem(CTreeComponentTreeItem* item) { m_ParentItem = item; }
    CTreeComponentTreeItem* GetParentItem() const { return m_ParentItem; }
    int GetChildCount() const { return static_cast<int>(m_Children.size()); }
    CTreeComponentTreeItem* GetChildAt(int index) const { return m_Children.at(static_cast<size_t>(index)).get(); }
    // -1 when `child` is not a child of this item.
    int IndexOfChild(const CTreeComponentTreeItem* child) const;
    // `edit` runs over the new child first; on true it becomes the last child.
    bool AddChildAfterEdit(std::unique_ptr<CTreeComponentTreeItem> child,
                           const std::function<bool(CTreeComponentTreeItem&)>& edit);
    // Removes and deletes the child with its subtree.
    void RemoveChild(CTreeComponentTreeItem* child);
    void SwapChildren(int first, int second);
    std::string GetLabel() const;
    std::string GetId() const;
    void SetLabelAndId(const std::string& label, const std::string& id);
    // Appends the item and its children as the published component reads
    // them: "<item label='...' id='...'>" lines, CR LF after each, with
    // backslashes doubled and quotes and apostrophes escaped by a backslash.
    void WriteXml(std::string& out) const;

    // The mark that has the tree contents dialog select the item.
    int m_bSelected = 0;

    CHeldRecord m_Record;

private:
    std::vector<std::unique_ptr<CTreeComponentTreeItem>> m_Children;
    CTreeComponentTreeItem* m_ParentItem = nullptr;
};
