// Component definitions: the scripted interface components placed on the
// stage, each a movie clip with a component clip of its own.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "format/zev/HeldRecord.h"
#include "model/shape/component/ComponentParts.h"
#include "model/shape/sprite/ShapeSprite.h"

class CComponentSkinHtml5Parameters;

// An ActionScript 3 class of the program's own component library, which
// every document holds a clip of.
struct CBuiltInComponentClass {
    std::string className;
    std::string baseClass;
    // The clip's name in the library.
    std::string movieName;
    // The command that places the component on the stage; 0 for none.
    int insertCommand = 0;
};
// The component kinds' classes and the library's helper classes, by name.
std::vector<CBuiltInComponentClass> BuiltInComponentClasses();

class CShapeComponent : public CShapeSprite {
public:
    PELLWICK_RUNTIME_CLASS(CShapeComponent)
    // A kind's tween is the component tween under its row's class name.
    PELLWICK_TWEEN_CREATORS
    using CShapeSprite::CShapeSprite;
    // The kind's own lines (before or after the shared ones, as the file
    // has them), the definition's, the component's; then the actions,
    // motion path, parameters, filters and CSS effects, and what the kind
    // keeps besides. Values go back as read.
    int Load(CRecordReader& reader) override;
    int Save(CRecordWriter& writer, int wholeDocument) override;
    void CopyAttributesTo(CShapeParent& target) const override;
    CShapeParent* Duplicate() const override;
    CShapeParent* DuplicateWithName(const std::string& name) const override;
    // The component's record and the kind's, as read (null before).
    const CHeldRecord* ComponentRecord() const { return m_ComponentRecord.get(); }
    const CHeldRecord* KindRecord() const { return m_KindRecord.get(); }
    bool IsComponent() const override { return true; }
    bool IsComponentSetC() const override { return true; }
    // A component is a movie clip only while it holds its timeline.
    bool IsSprite() const override { return m_MovieHolder != nullptr; }
    bool IsComponentUnattached() const override { return m_ComponentVersion == 0; }
    bool IsComponentAS2() const override { return m_ComponentVersion == 1; }
    bool IsComponentAS3() const override { return m_ComponentVersion == 2; }
    CZevMovieHolder* GetMovieHolder() const override { return m_MovieHolder; }
    // "$cv$": 0 no clip, 1 ActionScript 2, 2 ActionScript 3.
    int m_ComponentVersion = 0;

    // The saved values of the component and of its kind by tag; a value no
    // file gave yet is the default a new component has.
    std::string ComponentValue(const char* tag) const;
    std::string KindValue(const char* tag) const;
    // "0x" and the red, green and blue bytes of a 0x00BBGGRR colour, as two
    // lower-case hex digits each.
    static void GetColorScriptValue(uint32_t color, std::string& out);
    // The "myStyle.…" lines that give a component without a library clip its
    // look; nothing for one bound to the ActionScript 2 clip.
    void GetStyleScript(std::string& out) const;
    // The label ready for a double-quoted script string.
    void GetEscapedText(std::string& out) const override;
    // A value the program sets on a new component (the record is made then).
    void SetComponentValue(const char* tag, std::string value);
    // The face of the text and the face the scripts name, the character set
    // and the caption.
    void SetFontName(const std::string& face) { SetComponentValue("$fn$", face); }
    void SetScriptFontName(const std::string& face) { SetComponentValue("$fan$", face); }
    void GetScriptFontName(std::string& out) const { out = ComponentValue("$fan$"); }
    uint8_t GetCharSet() const override { return static_cast<uint8_t>(ComponentNumber("$cs$")); }
    void SetCharSet(uint8_t charSet) override { SetComponentNumber("$cs$", charSet); }
    void SetLabel(const std::string& text) { SetComponentValue("$tx$", text); }
    void SetText(const std::string& text) override { SetLabel(text); }

    // The shared style fields by name, over the saved lines.
    int GetBorder() const { return ComponentNumber("$bo$"); }
    int GetGradientStyle() const { return ComponentNumber("$grk$"); }
    int GetLiquidStyle() const { return ComponentNumber("$lik$"); }
    int GetShadedStyle() const { return ComponentNumber("$shk$"); }
    int GetFontWeight() const override { return ComponentNumber("$w$"); }
    int GetBevelAngle() const { return ComponentNumber("$ban$"); }
    int GetBevelThickness() const { return ComponentNumber("$bth$"); }
    int GetBorderShadow() const { return ComponentNumber("$ds$"); }
    void SetFontWeight(int weight) { SetComponentNumber("$w$", weight); }
    void SetFontSize(int size) override { SetComponentNumber("$z$", size); }
    void SetComponentVersion(int version) { m_ComponentVersion = version; }
    void SetBevelAngle(int angle) { SetComponentNumber("$ban$", angle); }
    void SetBevelThickness(int thickness) { SetComponentNumber("$bth$", thickness); }
    // The three style flags and the border are 0 or 1, as the reader demands.
    void SetBorder(int border) override { SetComponentNumber("$bo$", border ? 1 : 0); }
    void SetBorderShadow(int shadow) { SetComponentNumber("$ds$", shadow); }
    void SetGradientStyle(int flag) { SetComponentNumber("$grk$", flag ? 1 : 0); }
    void SetLiquidStyle(int flag) { SetComponentNumber("$lik$", flag ? 1 : 0); }
    void SetShadedStyle(int flag) { SetComponentNumber("$shk$", flag ? 1 : 0); }
    // The ten colours (0x00BBGGRR) by their saved tags, "$ark$" ... "$tsk$".
    uint32_t GetComponentColor(const char* tag) const
    {
        return static_cast<uint32_t>(std::strtoul(ComponentValue(tag).c_str(), nullptr, 10));
    }
    void SetComponentColor(const char* tag, uint32_t color) { SetComponentNumber(tag, static_cast<long long>(color)); }
    // The italic flag of the kinds that keep one ("$it$"); 0 for the others,
    // which ignore a change.
    int GetItalic() const { return KindNumber("$it$"); }
    void SetItalic(int italic) { SetKindValue("$it$", italic ? "1" : "0"); }
    int GetItemText() const override { return GetItalic(); }
    void SetItemText(int value) override { SetItalic(value); }
    // "0x", the alpha byte (255 less the transparency, within 0..255), then
    // red, green and blue, as two lower-case hex digits each.
    static void GetColorAlphaScriptValue(uint32_t color, int transparency, std::string& out);
    // The kind the HTML5 skin gallery offers skins under; empty for the
    // kinds it has none for.
    virtual const char* GetHtml5SkinKind() const { return ""; }
    // The highest player version below ActionScript 3 the kind works in.
    int GetMaxLegacyPlayerVersion() const { return GetFallbackTarget(); }
    bool IsAttachedAS2Component() const override { return IsComponentAS2() && m_MovieHolder != nullptr; }
    bool IsAttachedAS3Component() const override { return IsComponentAS3() && m_MovieHolder != nullptr; }
    std::string GetSkinKindName() const override { return IsComponentAS3() ? AS3ComponentName() : std::string(); }
    int ComponentNumber(const char* tag) const { return std::atoi(ComponentValue(tag).c_str()); }
    void SetComponentNumber(const char* tag, long long value) { SetComponentValue(tag, std::to_string(value)); }
    // A line of the kind's own record; a tag the kind does not keep is ignored.
    void SetKindValue(const char* tag, std::string value);
    // The single values by the tag the kind saves them under; each answers
    // the definition, and a kind that keeps no such value stays as it is.
    CShapeComponent* SetAutoHide(long long value) { return SetKindNumber("$ah$", value); }
    CShapeComponent* SetSlideShowNa(long long value) { return SetKindNumber("$na$", value); }
    CShapeComponent* SetSlideShowL(long long value) { return SetKindNumber("$l$", value); }
    CShapeComponent* SetSlideShowSs(long long value) { return SetKindNumber("$ss$", value); }
    CShapeComponent* SetMediaPlayerSb(long long value) { return SetKindNumber("$sb$", value); }
    CShapeComponent* SetMediaPlayerSm(long long value) { return SetKindNumber("$sm$", value); }
    CShapeComponent* SetMediaPlayerValue(long long value) { return SetKindNumber("$r$", value); }
    CShapeComponent* SetMediaPlayerSd(long long value) { return SetKindNumber("$sd$", value); }
    CShapeComponent* SetMediaPlayerFt(long long value) { return SetKindNumber("$ft$", value); }
    CShapeComponent* SetMediaPlayerAv(long long value) { return SetKindNumber("$av$", value); }
    CShapeComponent* SetDc(long long value) { return SetKindNumber("$dc$", value); }
    CShapeComponent* SetCb(long long value) { return SetKindNumber("$cb$", value); }
    CShapeComponent* SetBc(long long value) { return SetKindNumber("$bc$", value); }
    CShapeComponent* SetColor1(long long value) { return SetKindNumber("$c1$", value); }
    CShapeComponent* SetColor2(long long value) { return SetKindNumber("$c2$", value); }
    CShapeComponent* SetColor3(long long value) { return SetKindNumber("$c3$", value); }
    CShapeComponent* SetColorCl1(long long value) { return SetKindNumber("$cl1$", value); }
    CShapeComponent* SetColorCl2(long long value) { return SetKindNumber("$cl2$", value); }
    CShapeComponent* SetSpectrumAgl(long long value) { return SetKindNumber("$agl$", value); }
    CShapeComponent* SetSpectrumSba(long long value) { return SetKindNumber("$sba$", value); }
    CShapeComponent* SetMenuIh(long long value) { return SetKindNumber("$ih$", value); }
    CShapeComponent* SetMultipleSelection(long long value) { return SetKindNumber("$ms$", value); }
    CShapeComponent* SetTbg(long long value) { return SetKindNumber("$tbg$", value); }
    CShapeComponent* SetUf(long long value) { return SetKindNumber("$uf$", value); }
    CShapeComponent* SetScrollPaneMp(long long value) { return SetKindNumber("$mp$", value); }
    CShapeComponent* SetScrollPaneBt(long long value) { return SetKindNumber("$bt$", value); }
    CShapeComponent* SetScrollPaneCr(long long value) { return SetKindNumber("$cr$", value); }
    CShapeComponent* SetComponentBan(long long value) { return SetComponentNumberOf("$ban$", value); }
    CShapeComponent* SetComponentBth(long long value) { return SetComponentNumberOf("$bth$", value); }
    CShapeComponent* SetComponentBo(long long value) { return SetComponentNumberOf("$bo$", value); }
    CShapeComponent* SetComponentDs(long long value) { return SetComponentNumberOf("$ds$", value); }
    CShapeComponent* SetStyleGradient(long long value) { return SetComponentNumberOf("$grk$", value); }
    CShapeComponent* SetStyleLiquid(long long value) { return SetComponentNumberOf("$lik$", value); }
    CShapeComponent* SetStyleShaded(long long value) { return SetComponentNumberOf("$shk$", value); }
    CShapeComponent* SetStyleArk(long long value) { return SetComponentNumberOf("$ark$", value); }
    CShapeComponent* SetStyleBgk(long long value) { return SetComponentNumberOf("$bgk$", value); }
    CShapeComponent* SetStyleBrk(long long value) { return SetComponentNumberOf("$brk$", value); }
    CShapeComponent* SetStyleChk(long long value) { return SetComponentNumberOf("$chk$", value); }
    CShapeComponent* SetStyleFak(long long value) { return SetComponentNumberOf("$fak$", value); }
    CShapeComponent* SetStyleSbk(long long value) { return SetComponentNumberOf("$sbk$", value); }
    CShapeComponent* SetStyleStk(long long value) { return SetComponentNumberOf("$stk$", value); }
    CShapeComponent* SetStyleSek(long long value) { return SetComponentNumberOf("$sek$", value); }
    CShapeComponent* SetStyleTck(long long value) { return SetComponentNumberOf("$tck$", value); }
    CShapeComponent* SetStyleTsk(long long value) { return SetComponentNumberOf("$tsk$", value); }
    int KindNumber(const char* tag) const { return std::atoi(KindValue(tag).c_str()); }
    CShapeComponent* SetKindNumber(const char* tag, long long value)
    {
        SetKindValue(tag, std::to_string(value));
        return this;
    }
    CShapeComponent* SetComponentNumberOf(const char* tag, long long value)
    {
        SetComponentNumber(tag, value);
        return this;
    }

    // What the property panel and the scripts read, from the saved values.
    int GetStyleArk() const override { return ComponentNumber("$ark$"); }
    int GetStyleBgk() const override { return ComponentNumber("$bgk$"); }
    int GetStyleBrk() const override { return ComponentNumber("$brk$"); }
    int GetStyleChk() const override { return ComponentNumber("$chk$"); }
    int GetStyleFak() const override { return ComponentNumber("$fak$"); }
    int GetStyleSbk() const override { return ComponentNumber("$sbk$"); }
    int GetStyleStk() const override { return ComponentNumber("$stk$"); }
    int GetStyleSek() const override { return ComponentNumber("$sek$"); }
    int GetStyleTck() const override { return ComponentNumber("$tck$"); }
    int GetStyleTsk() const override { return ComponentNumber("$tsk$"); }
    int GetStyleGradient() const override { return ComponentNumber("$grk$"); }
    int GetStyleLiquid() const override { return ComponentNumber("$lik$"); }
    int GetStyleShaded() const override { return ComponentNumber("$shk$"); }
    int GetComponentBan() const override { return ComponentNumber("$ban$"); }
    int GetComponentBth() const override { return ComponentNumber("$bth$"); }
    int GetComponentBo() const override { return ComponentNumber("$bo$"); }
    int GetComponentDs() const override { return ComponentNumber("$ds$"); }
    int GetFontSize() const override { return ComponentNumber("$z$"); }
    void GetFontName(std::string& out) const override { out = ComponentValue("$fn$"); }
    void GetFontAlias(std::string& out) const override { out = ComponentValue("$fan$"); }
    void GetText(std::string& out) const override { out = ComponentValue("$tx$"); }
    void GetSkinName(std::string& out) const override { out = ComponentValue("$sk9$"); }
    void SetSkinName(const std::string& name) { SetComponentValue("$sk9$", name); }
    void GetComponentString6(std::string& out) const override { out = AS3ComponentName(); }
    void SetComponentString3(const std::string& name) override { m_AS2ClipName = name; }
    void SetComponentString4(const std::string& name) override { m_AS3ClassName = name; }
    void SetComponentString6(const std::string& name) override { m_AS3ComponentName = name; }
    void GetComponentString7(std::string& out) const override { out = GetHtml5SkinKind(); }
    void SetComponentString8(const std::string& id) override { m_Html5Id = id; }
    void GetComponentString8(std::string& out) const override { out = m_Html5Id; }
    // Kinds without the line answer 0.
    int GetTbg() const override { return KindNumber("$tbg$"); }
    int GetAutoHide() const override { return KindNumber("$ah$"); }
    int GetScrollPaneMp() const override { return KindNumber("$mp$"); }
    bool AllowsMultipleSelection() const override { return KindNumber("$ms$") == 1; }
    // The slide show's, media player's, spectrum analyzer's and menu's own
    // values; a kind without the line answers 0.
    int GetSlideShowNa() const override { return KindNumber("$na$"); }
    int GetSlideShowL() const override { return KindNumber("$l$"); }
    int GetSlideShowSs() const override { return KindNumber("$ss$"); }
    int GetTextAlignment() const override { return KindNumber("$ta$"); }
    int GetMediaPlayerSb() const override { return KindNumber("$sb$"); }
    int GetMediaPlayerSm() const override { return KindNumber("$sm$"); }
    int GetMediaPlayerValue() const override { return KindNumber("$r$"); }
    int GetMediaPlayerSd() const override { return KindNumber("$sd$"); }
    int GetMediaPlayerFt() const override { return KindNumber("$ft$"); }
    int GetMediaPlayerAv() const override { return KindNumber("$av$"); }
    int GetUf() const override { return KindNumber("$uf$"); }
    int GetSpectrumAgl() const override { return KindNumber("$agl$"); }
    int GetSpectrumSba() const override { return KindNumber("$sba$"); }
    int GetMenuIh() const override { return KindNumber("$ih$"); }
    // The slide show's and media player's six player colours.
    uint32_t GetDc() const override { return static_cast<uint32_t>(KindNumber("$dc$")); }
    uint32_t GetCb() const override { return static_cast<uint32_t>(KindNumber("$cb$")); }
    uint32_t GetBc() const override { return static_cast<uint32_t>(KindNumber("$bc$")); }
    uint32_t GetColor1() const override { return static_cast<uint32_t>(KindNumber("$c1$")); }
    uint32_t GetColor2() const override { return static_cast<uint32_t>(KindNumber("$c2$")); }
    uint32_t GetColor3() const override { return static_cast<uint32_t>(KindNumber("$c3$")); }
    uint32_t GetColorCl1() const override { return static_cast<uint32_t>(KindNumber("$cl1$")); }
    uint32_t GetColorCl2() const override { return static_cast<uint32_t>(KindNumber("$cl2$")); }

    // The names of the library clips the kind binds to (the kind's unless
    // set); empty when none.
    const char* AS2ClipName() const;
    const char* AS3ClassName() const;
    // The kind's entry in a version 9 skin ("LabelButton", "ScrollPane" ...).
    std::string AS3ComponentName() const;
    // Keeps the size within the limits the document's skin of this
    // component's skin name gives its kind; no skin or entry, no change. A
    // horizontal slider's length is its width, its limits the height's.
    void ClampSizeToSkin(float& width, float& height) const;
    // The size `document`'s skin of this component's skin name asks for:
    // the size kept within the kind's limits, so a skin whose limits meet
    // fixes it. No skin, entry or limits: no change.
    void GetSkinPreferredSize(const CDocumentHost& document, float& width, float& height) const;
    // Whether reading a file binds a clip of kind 1; the kinds made for
    // ActionScript 3 alone bind only their own kind.
    bool BindsAS2ClipOnRead() const;
    // The oldest player form of the kind (6 or 8), or -1 when it exists for
    // ActionScript 3 alone.
    virtual int LegacyComponentVersion() const;
    // Binds the component to `clip`, the library component clip found under
    // the kind's name, or null when the library has none (answers 0 then,
    // and the caller reports it). The ActionScript 2 form shares the clip's
    // timeline; the ActionScript 3 form only checks the clip is there and
    // makes a one-frame timeline of its own. A non-zero flag also gives the
    // colours the library skins expect.
    int AttachVC8(CDocumentHost& document, CZevMovie* clip, int resetColours);
    int AttachAS3ComponentClip(CDocumentHost& document, CZevMovie* clip, int resetColours);
    // Back to the plain form: no clip, its timeline given up.
    void DetachClip();
    // What a kind changes of its own when it leaves its ActionScript 2 or 3
    // form, and after it took its ActionScript 2 clip from another form.
    virtual void BeforeLeavingAS2() {}
    virtual void BeforeLeavingAS3() {}
    virtual void AfterAttachAS2() {}
    // Drops the kind's content pages; only the scroll pane has any.
    virtual void DiscardPages() {}
    // The set-up an ActionScript 3 movie runs in the instance class of a
    // placed component of that size, `skin` the skin's own lines for the
    // kind; appended to `out`. The kinds without a class write nothing.
    virtual void GetAS3InitScript(std::string& /*out*/, int /*width*/, int /*height*/,
                                  const std::string& /*skin*/) const
    {
    }

protected:
    // The records the kind keeps besides its definition, after it.
    virtual int SaveParts(CRecordWriter&) const { return 1; }
    virtual void CopyPartsTo(CShapeComponent&) const {}
    // Fields the program works on, taken from the kind's record and put
    // back before a save.
    virtual void TakeKindValues(const CHeldRecord&) {}
    virtual void PutKindValues(CHeldRecord&) const {}

private:
    // Both forms of binding: 1 ActionScript 2, 2 ActionScript 3.
    int AttachClip(CDocumentHost& document, CZevMovie* clip, int resetColours, int version);
    // A new one-frame timeline named with the kind's class.
    void MakeClassTimeline(CDocumentHost& document);

    std::unique_ptr<CHeldRecord> m_KindRecord;
    std::unique_ptr<CHeldRecord> m_ComponentRecord;
    // Not saved: set ones stand in for the kind's.
    std::string m_AS2ClipName, m_AS3ClassName, m_AS3ComponentName, m_Html5Id;
};

class CShapeScrollBar : public CShapeComponent {
public:
    PELLWICK_RUNTIME_CLASS(CShapeScrollBar)
    using CShapeComponent::CShapeComponent;
    void GetAS3InitScript(std::string& out, int width, int height, const std::string& skin) const override;
    bool IsComponentSetC() const override { return false; }
};

class CShapePushButton : public CShapeComponent {
public:
    PELLWICK_RUNTIME_CLASS(CShapePushButton)
    using CShapeComponent::CShapeComponent;
    // The clip's set-up for one placed instance of that size.
    void BuildAS2ClipEventScript(std::string& out, int width, int height) const override;
    void GetAS3InitScript(std::string& out, int width, int height, const std::string& skin) const override;
    bool IsComponentSetC() const override { return false; }
};

class CShapeCheckBox : public CShapeComponent {
public:
    PELLWICK_RUNTIME_CLASS(CShapeCheckBox)
    using CShapeComponent::CShapeComponent;
    void GetAS3InitScript(std::string& out, int width, int height, const std::string& skin) const override;
    bool IsComponentSetA() const override { return true; }
    int GetFallbackTarget() const override { return 6; }
};

class CShapeSlider : public CShapeComponent {
public:
    PELLWICK_RUNTIME_CLASS(CShapeSlider)
    using CShapeComponent::CShapeComponent;
    // The clip's set-up for one placed instance of that size.
    void BuildAS2ClipEventScript(std::string& out, int width, int height) const override;
    void GetAS3InitScript(std::string& out, int width, int height, const std::string& skin) const override;
    bool IsComponentSetB() const override { return true; }
    bool IsHorizontal() const override { return m_Horizontal != 0; }
    int GetSliderMin() const override { return KindNumber("$mi$"); }
    int GetSliderMax() const override { return KindNumber("$ma$"); }
    int GetSliderStep() const override { return KindNumber("$st$"); }
    void SetHorizontal(int horizontal) { m_Horizontal = horizontal ? 1 : 0; }
    void SetSliderMinimum(int value) { SetKindValue("$mi$", std::to_string(value)); }
    void SetSliderMaximum(int value) { SetKindValue("$ma$", std::to_string(value)); }
    void SetSliderStart(int value) { SetKindValue("$st$", std::to_string(value)); }

    // "$hz$": 1 horizontal, 0 vertical.
    int m_Horizontal = 1;

protected:
    void TakeKindValues(const CHeldRecord& record) override;
    void PutKindValues(CHeldRecord& record) const override;
};

class CShapeListBox : public CShapeComponent {
public:
    PELLWICK_RUNTIME_CLASS(CShapeListBox)
    using CShapeComponent::CShapeComponent;
    // The clip's set-up for one placed instance of that size.
    void BuildAS2ClipEventScript(std::string& out, int width, int height) const override;
    // The list's set-up, or the combo box's for a combo box.
    void GetAS3InitScript(std::string& out, int width, int height, const std::string& skin) const override;
    bool IsComponentSetA() const override { return true; }
    bool IsComponentSetB() const override { return true; }
};

class CShapeScrollPane : public CShapeComponent {
public:
    PELLWICK_RUNTIME_CLASS(CShapeScrollPane)
    using CShapeComponent::CShapeComponent;
    // The clip's set-up for one placed instance of that size.
    void BuildAS2ClipEventScript(std::string& out, int width, int height) const override;
    bool IsComponentSetA() const override { return true; }
    bool IsComponentSetB() const override { return true; }
    int GetPageCount() const override { return static_cast<int>(m_ContentPages.size()); }
    // A page's kind ("$ct$") and its text, which names the file of kinds 2 to 4.
    int GetPageKind(int page) const override;
    void GetPageFile(int page, std::string& out) const override;
    void AddContentPage(std::unique_ptr<CContentPage> page) { m_ContentPages.push_back(std::move(page)); }
    CContentPage* GetPage(int index) const;
    // Out-of-range indices change nothing.
    void DeletePage(int index);
    void SwapPages(int first, int second);
    // Every page goes, the last first.
    void DeleteAllContentPages();
    void DeletePages() override { DeleteAllContentPages(); }
    // The page removed and deleted: 1, or 0 when none matched.
    int RemovePageAt(int index) override;
    int RemovePage(const CContentPage* page);
    void DiscardPages() override;
    // The single file of the plain form becomes the first page.
    void AfterAttachAS2() override;
    // The class's set-up: its look, its size, then its first page only.
    void GetAS3InitScript(std::string& out, int width, int height, const std::string& skin) const override;
    // The colour of the page numbers of a multipage pane ("$pc$").
    uint32_t GetPageNumberColor() const { return static_cast<uint32_t>(std::strtoul(KindValue("$pc$").c_str(), nullptr, 10)); }
    void SetPageNumberColor(uint32_t colour) { SetKindValue("$pc$", std::to_string(colour)); }

    std::vector<std::unique_ptr<CContentPage>> m_ContentPages;

protected:
    int SaveParts(CRecordWriter& writer) const override;
    void CopyPartsTo(CShapeComponent& target) const override;
};

class CShapeSlideShow : public CShapeComponent {
public:
    PELLWICK_RUNTIME_CLASS(CShapeSlideShow)
    using CShapeComponent::CShapeComponent;
    bool IsComponentSetB() const override { return true; }
    bool HasPlayerControls() const override { return true; }
    int GetSlideCount() const override { return static_cast<int>(m_Slides.size()); }
    // A slide's image and sound files ("$im$", "$au$") and whether each is
    // loaded from beside the movie ("$ei$", "$es$").
    void GetSlideFiles(int slide, std::string& image, std::string& audio) const override;
    void SetSlideFiles(int slide, const std::string& image, const std::string& audio) override;
    void GetSlideFlags(int slide, int& image, int& second) const override;
    // The distinct picture and sound files the slides embed, each counted
    // at its last slide; slides loading theirs from beside the movie and
    // slides without a sound are passed over.
    int GetSlideImageFileCount() const override;
    int GetSlideSoundFileCount() const override;
    void AddSlidePage(std::unique_ptr<CSlidePage> slide) { m_Slides.push_back(std::move(slide)); }
    // Answers the skin held before (null when none).
    std::unique_ptr<CHeldEffect> SetHtml5Skin(std::unique_ptr<CHeldEffect> skin);
    const CHeldEffect* GetHtml5Skin() const { return m_Html5Skin.get(); }
    bool HasHtml5Skin() const { return m_Html5Skin != nullptr; }
    const char* GetHtml5SkinKind() const override { return "SlideShow"; }
    void DeleteHtml5Skin() { m_Html5Skin.reset(); }
    // Keeps a copy of the first of `skins` that is the player controls of a
    // slide show; 0 when none is.
    int AttachHtml5Skin(const std::vector<const CComponentSkinHtml5Parameters*>& skins);
    CSlidePage* GetSlideAt(int index) const;
    int RemoveSlideAt(int index) override;
    int RemoveSlide(const CSlidePage* slide);
    void DeleteSlides() override;
    // The player controls of an HTML5 page are the show's navigation.
    bool HasSlideShowControls() const override { return HasHtml5Skin(); }

    // The clip's set-up for one placed instance of that size: its look, then
    // its slides and their captions.
    void BuildAS2ClipEventScript(std::string& out, int width, int height) const override;
    // The sound mode's meaning differs between the two forms' players.
    void BeforeLeavingAS2() override { DecreaseSlideShowSs(); }
    void BeforeLeavingAS3() override { IncreaseSlideShowSs(); }
    // The sound mode "$ss$" one step down (2 to 1, 1 to 0) or up (0 to 1,
    // 1 to 2); it stays at either end.
    void DecreaseSlideShowSs();
    void IncreaseSlideShowSs();

    // An SWF export's resources: each distinct embedded picture (and sound)
    // once, named "VC8_SLIDEIMAGE_" (or "VC8_SLIDESOUND_") and the running
    // `nameCounter`, under the last slide that uses it.
    void ExportSlideImages(CSlideMediaSink& sink, int& idCounter, int& nameCounter);
    void ExportSlideSounds(CSlideMediaSink& sink, int& idCounter, int& nameCounter);
    // The (id, name) entries of the ExportAssets tag for what was written.
    void WriteSlideAssetEntries(std::vector<std::pair<int, std::string>>& entries) const;
    int CountDistinctEmbeddedImages() const;
    int CountDistinctEmbeddedSounds() const;
    // Sets `flag` when a slide's transition draws from the transitions picture.
    void NeedsTransitionBitmap(int& flag) const;
    // The ActionScript 3 export's embedded pictures: each embedded slide's
    // file and its class name "Image_" and the running `counter`, kept on
    // the slide.
    void CollectSlideImageClasses(std::vector<std::string>& paths, std::vector<std::string>& names, int& counter);
    // The player's set-up: its size, look and the slides as a play list.
    void GetAS3InitScript(std::string& out, int width, int height, const std::string& skin) const override;

    // What the names of this show's controls in an HTML5 page end with, set
    // as the page names the show; not saved.
    void SetInstanceSuffix(const std::string& suffix) { m_InstanceSuffix = suffix; }
    const std::string& GetInstanceSuffix() const { return m_InstanceSuffix; }

    std::vector<std::unique_ptr<CSlidePage>> m_Slides;
    std::unique_ptr<CHeldEffect> m_Html5Skin;
    std::string m_InstanceSuffix;

protected:
    int SaveParts(CRecordWriter& writer) const override;
    void CopyPartsTo(CShapeComponent& target) const override;

private:
    // The slides whose picture (or sound) a movie embeds, each file once:
    // the last slide of those that share it.
    std::vector<CSlidePage*> EmbeddedImageSlides() const;
    std::vector<CSlidePage*> EmbeddedSoundSlides() const;
};

class CShapeMediaPlayer : public CShapeComponent {
public:
    PELLWICK_RUNTIME_CLASS(CShapeMediaPlayer)
    using CShapeComponent::CShapeComponent;
    bool IsComponentSetB() const override { return true; }
    bool HasPlayerControls() const override { return true; }
    int GetMediaItemCount() const override { return static_cast<int>(m_Items.size()); }
    // An item's media file ("$fi$").
    void GetMediaItemFile(int item, std::string& out) const override;
    void SetMediaItemFile(int item, const std::string& path) override;
    int GetPlayItemCount() const { return static_cast<int>(m_Items.size()); }
    // Null outside the list.
    CPlayerItem* GetPlayItem(int index) const;
    void AddPlayItem(std::unique_ptr<CPlayerItem> item) { m_Items.push_back(std::move(item)); }
    void AddPlayerItem(std::unique_ptr<CPlayerItem> item) { AddPlayItem(std::move(item)); }
    // False when `index` is outside the list.
    bool DeletePlayItem(int index);
    int RemoveMediaItemAt(int index) override { return DeletePlayItem(index) ? 1 : 0; }
    int RemoveMediaItem(const CPlayerItem* item);
    void DeleteMediaItems() override;
    void SwapPlayItems(int first, int second);
    // The version 8 player style the player is drawn in ("$st$"); the
    // player text the export and the property panel look styles up by.
    std::string GetPlayerSkin() const { return KindValue("$st$"); }
    void SetPlayerSkin(const std::string& name) { SetKindValue("$st$", name); }
    void GetMediaPlayerString(std::string& out) const override { out = GetPlayerSkin(); }
    // The clip's set-up for one placed instance of that size: its look and
    // skin, then the playlist and the play settings.
    void BuildAS2ClipEventScript(std::string& out, int width, int height) const override;
    // The class's set-up: its look and play settings, then the playlist as
    // XML, without the items the player cannot play.
    void GetAS3InitScript(std::string& out, int width, int height, const std::string& skin) const override;
    // The path of a media file as the set-up scripts name it: relative to
    // the document, else to the alternate media folder, as the document
    // stores it (backslashes, not escaped).
    std::string MediaScriptPath(const std::string& stored) const;

    std::vector<std::unique_ptr<CPlayerItem>> m_Items;

protected:
    int SaveParts(CRecordWriter& writer) const override;
    void CopyPartsTo(CShapeComponent& target) const override;
};

class CShapeSpectrumAnalyzer : public CShapeComponent {
public:
    PELLWICK_RUNTIME_CLASS(CShapeSpectrumAnalyzer)
    using CShapeComponent::CShapeComponent;
    void GetAS3InitScript(std::string& out, int width, int height, const std::string& skin) const override;
    int GetFallbackTarget() const override { return -1; }
};

class CShapeRichTextEditor : public CShapeComponent {
public:
    PELLWICK_RUNTIME_CLASS(CShapeRichTextEditor)
    using CShapeComponent::CShapeComponent;
    void GetAS3InitScript(std::string& out, int width, int height, const std::string& skin) const override;
    int GetFallbackTarget() const override { return -1; }
};

class CShapeDateChooser : public CShapeComponent {
public:
    PELLWICK_RUNTIME_CLASS(CShapeDateChooser)
    using CShapeComponent::CShapeComponent;
    void GetAS3InitScript(std::string& out, int width, int height, const std::string& skin) const override;
    int GetFallbackTarget() const override { return -1; }
};

class CShapeColorPicker : public CShapeComponent {
public:
    PELLWICK_RUNTIME_CLASS(CShapeColorPicker)
    using CShapeComponent::CShapeComponent;
    void GetAS3InitScript(std::string& out, int width, int height, const std::string& skin) const override;
    int GetFallbackTarget() const override { return -1; }
};

class CShapeKnob : public CShapeComponent {
public:
    PELLWICK_RUNTIME_CLASS(CShapeKnob)
    using CShapeComponent::CShapeComponent;
    void GetAS3InitScript(std::string& out, int width, int height, const std::string& skin) const override;
    int GetFallbackTarget() const override { return -1; }
};

class CShapeMenu : public CShapeComponent {
public:
    PELLWICK_RUNTIME_CLASS(CShapeMenu)
    using CShapeComponent::CShapeComponent;
    void GetAS3InitScript(std::string& out, int width, int height, const std::string& skin) const override;
    int GetFallbackTarget() const override { return -1; }
    int GetMenuItemCount() const override { return m_MainPopup ? m_MainPopup->GetItemCount() : 0; }
    // Answers the popup held before (null when none).
    std::unique_ptr<CMenuPopup> SetMainPopup(std::unique_ptr<CMenuPopup> popup);
    CMenuPopup* GetMainPopup() const { return m_MainPopup.get(); }

    std::unique_ptr<CMenuPopup> m_MainPopup;

protected:
    int SaveParts(CRecordWriter& writer) const override;
    void CopyPartsTo(CShapeComponent& target) const override;
};

class CShapeTree : public CShapeComponent {
public:
    PELLWICK_RUNTIME_CLASS(CShapeTree)
    using CShapeComponent::CShapeComponent;
    void GetAS3InitScript(std::string& out, int width, int height, const std::string& skin) const override;
    int GetFallbackTarget() const override { return -1; }
    // Answers the root held before (null when none).
    std::unique_ptr<CTreeComponentTreeItem> SetTreeRoot(std::unique_ptr<CTreeComponentTreeItem> root);
    CTreeComponentTreeItem* GetTreeRoot() const { return m_Root.get(); }
    // The root a new tree starts from: "root label", id "0".
    static std::unique_ptr<CTreeComponentTreeItem> NewRoot();

    std::unique_ptr<CTreeComponentTreeItem> m_Root;

protected:
    int SaveParts(CRecordWriter& writer) const override;
    void CopyPartsTo(CShapeComponent& target) const override;
};

class CShapeWindow : public CShapeComponent {
public:
    PELLWICK_RUNTIME_CLASS(CShapeWindow)
    using CShapeComponent::CShapeComponent;
    void GetAS3InitScript(std::string& out, int width, int height, const std::string& skin) const override;
    // The window has no record of its own lines, and no older form.
    int LegacyComponentVersion() const override { return -1; }
    int GetFallbackTarget() const override { return -1; }
};

class CShapeComboBox : public CShapeListBox {
public:
    PELLWICK_RUNTIME_CLASS(CShapeComboBox)
    using CShapeListBox::CShapeListBox;
};
