// Preloaders: what a published movie shows while the rest of it loads. The
// document owns at most one. The player 6 kinds are drawn by the ActionScript
// 1/2 output from their values; every kind but the movie file supplies its
// settings to the ActionScript 3 frame scripts under "Bin/AS3/Preloader
// frames/<name>/".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "effects/LibrarySets.h"
#include "model/gradient/GradientBand.h"

// The functions below need only a reference to it, so this declaration is enough and its header
// stays out of this one.
class CHeldEffect;

// Base of the kinds below. Several defaults here succeed without doing anything, so a kind that
// forgets to override Save, Load or CopyTo still compiles and loses its settings without any
// error.
class CPreloaderEffect : public CMotionScriptEffect {
public:
    PELLWICK_RUNTIME_CLASS(CPreloaderEffect)
    bool IsBuiltInEffect() const override { return true; }
    // False although the class derives from CMotionScriptEffect. A dynamic_cast to that base still
    // succeeds on a preloader, so code that wants ordinary motion scripts has to ask this method.
    bool IsMotionScriptEffect() const override { return false; }
    bool IsPreloader() const override { return true; }
    // The kinds write and read their own fields.
    int Save(CRecordWriter& /*writer*/) const override { return 1; }
    // Reports 1 without reading anything from the record; a kind with fields must override it
    // together with Save, so that both agree on the layout.
    int Load(CRecordReader& /*reader*/) override { return 1; }
    int WritePreloaderFrame1(std::string& script) const override;
    int WritePreloaderFrame2(std::string& script) const override;
    int WritePreloaderFrame1Dialup(std::string& script) const override;
    int WritePreloaderFrame1Dsl(std::string& script) const override;
    // Null because the base cannot know which kind to create. Copying through a CEffect pointer
    // yields an object only where the kind overrides this.
    CEffect* Clone() const override { return nullptr; }
    // Leaves the target as it was. CUserDefinedPreloader keeps this version, and its Clone passes
    // the name to the constructor instead.
    void CopyTo(CEffect& /*target*/) const override {}

    // The texts of the rows the kinds build by label id.
    static const char* RowLabelText(int labelId);

    // Puts the kind's settings where the script says "// customize here".
    virtual void CustomizeFrameScript(std::string& /*script*/) const {}
    // Replaces the content of `out` rather than appending. It gives the same string as
    // GetPreloaderName, so the script name and the preloader name cannot differ.
    void GetScriptFileName(std::string& out) const { out = m_Name; }
    const std::string& GetPreloaderName() const { return m_Name; }

protected:
    // Protected, so outside code can only create the kinds, which hand up their own name.
    // CZevFilePreloader declares no constructor and therefore starts without one.
    explicit CPreloaderEffect(std::string name = {}) : m_Name(std::move(name)) {}
    // Gives every row built without a text the text of its label.
    void NameRows();
    // Replaces every marker in `script` by `block`.
    static void InsertAtMarkers(std::string& script, const std::string& block);

    // There is no public setter: after construction only the class itself or a kind can change it.
    // For a user defined preloader it is also the display name.
    std::string m_Name;

private:
    // Private, so a kind cannot call it; a kind's own way into the script text is
    // CustomizeFrameScript.
    int AppendFrameScript(const char* file, std::string& script, bool customize) const;
};

// The settings come from parameter rows, from a record, or in one go from a TextPreloaderValues
// struct. None of the numbered SetValue slots is overridden, so a caller that knows only those
// cannot reach these fields.
class CTextPreloader : public CPreloaderEffect {
public:
    PELLWICK_RUNTIME_CLASS(CTextPreloader)
    void BuildParameters() override;
    void ReadParameters(const CMotionScriptParmList& list) override;
    CTextPreloader();
    bool IsTextPreloader() const override { return true; }
    int Save(CRecordWriter& writer) const override;
    int Load(CRecordReader& reader) override;
    int GetRequiredPlayerVersion() const override { return 6; }
    CEffect* Clone() const override;
    void CopyTo(CEffect& target) const override;
    std::string GetDisplayName() const override { return "Text Message"; }
    std::string GetShortName() const override { return "text message"; }
    void GetTextPreloaderValues(TextPreloaderValues& values) const override;
    void SetTextPreloaderValues(const TextPreloaderValues& values) override;
    void CustomizeFrameScript(std::string& script) const override;

    // These are the settings of a new preloader until rows, a record or a value struct replace
    // them. A field added here also has to join Fields to get a record tag. Self is a template
    // parameter there, so one list can serve both the const object of Save and the one Load
    // changes.
    int m_Italic = 0, m_HasBar = 1, m_Percent = 100, m_FontSize = 10, m_BarWidth = 80, m_BarHeight = 6;
    int m_OffsetX = 0, m_OffsetY = 0, m_CharSet = 0, m_FontWeight = 500, m_BarTransparency = 0;
    int m_BarColor = 0, m_TextColor = 0;  // 0xRRGGBB
    std::string m_FontName, m_Message;

    // Each field with its record tag, in record order.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit);
};

// Besides its plain fields this kind owns two lists of bands through unique_ptr. Such lists cannot
// be copied member by member, so CopyTo has to make new bands for the target.
class CTolvanePreloader : public CPreloaderEffect {
public:
    PELLWICK_RUNTIME_CLASS(CTolvanePreloader)
    void BuildParameters() override;
    void ReadParameters(const CMotionScriptParmList& list) override;
    CTolvanePreloader();
    bool IsTolvanePreloader() const override { return true; }
    int Save(CRecordWriter& writer) const override;
    int Load(CRecordReader& reader) override;
    int GetRequiredPlayerVersion() const override { return 6; }
    CEffect* Clone() const override;
    void CopyTo(CEffect& target) const override;
    std::string GetDisplayName() const override { return "Gradient Bar"; }
    std::string GetShortName() const override { return "gradient bar"; }
    void WriteScriptVariables(std::string& text) const override;
    void CustomizeFrameScript(std::string& script) const override;

    // The top shape's gradient ("is_"), then the bottom's ("os_").
    void AddFirstGradientBand(std::unique_ptr<CFilterGradientBand> band) { m_First.push_back(std::move(band)); }
    // Takes ownership of the band and puts it last, so the order of the calls becomes the order of
    // the list. Nothing is sorted by position here.
    void AddSecondGradientBand(std::unique_ptr<CFilterGradientBand> band) { m_Second.push_back(std::move(band)); }
    // Destroys the bands as well, so pointers obtained from GetFirstBandAt must not be used
    // afterwards.
    void RemoveAllFirstGradientBands() { m_First.clear(); }
    void RemoveAllSecondGradientBands() { m_Second.clear(); }
    int GetFirstBandCount() const { return static_cast<int>(m_First.size()); }
    int GetSecondBandCount() const { return static_cast<int>(m_Second.size()); }
    // Null outside 0 .. count - 1.
    const CFilterGradientBand* GetFirstBandAt(int index) const;
    // The list keeps ownership. Adding another band moves only the unique_ptrs, so a returned
    // pointer stays valid until its band is removed or the preloader is destroyed.
    const CFilterGradientBand* GetSecondBandAt(int index) const;
    // A gradient row showing the list's bands as text ("#" colour "|"
    // position, band after band); a list of fewer than two bands gets its
    // two default bands first.
    void AddFirstGradientParm(int labelId);
    // Not const, because building the row can change the preloader: with zero or one band in
    // m_Second, the two defaults go into the list itself and not just into the text.
    void AddSecondGradientParm(int labelId);
    // The row's text back into the list's bands.
    void ReadFirstGradient(const CMotionScriptParmList& list, int labelId);
    // The label id has to be that of the row AddSecondGradientParm built, otherwise the text of
    // another row would be taken for bands.
    void ReadSecondGradient(const CMotionScriptParmList& list, int labelId);

    // The numbered slots mean something else in each kind. SetValue1 is the horizontal offset
    // here, the bar option in CZevFilePreloader and the width in CGlowBarPreloader, so a caller
    // must know the kind before using them.
    void SetValue1(int value) override { m_OffsetX = value; }
    void SetValue2(int value) override { m_OffsetY = value; }
    void SetValue3(int value) override { m_ProgressType = value; }
    void SetValue4(int value) override { m_LineThickness = value; }
    void SetValue5(int value) override { m_TextSize = value; }
    void SetValue6(int value) override { m_TextColor = value; }
    void SetValue7(int value) override { m_Bold = value; }
    void SetValue8(int value) override { m_TextAlign = value; }
    void SetValue9(int value) override { m_Display = value; }
    void SetValue10(int value) override { m_Padding = value; }
    // "Is" in this and the following names is the top shape's "is_" prefix, not a yes or no
    // question: m_IsLineColor holds a colour, 0x999999 by default.
    void SetValue11(int value) override { m_IsLineColor = value; }
    void SetValue12(int value) override { m_IsLineAlpha = value; }
    void SetValue13(int value) override { m_IsFillType = value; }
    // From here on the setters are not overrides. They can be called only through a
    // CTolvanePreloader, not through a CEffect pointer.
    void SetIsRoundness(int value) { m_IsRoundness = value; }
    void SetOsWidth(int value) { m_OsWidth = value; }
    void SetOsHeight(int value) { m_OsHeight = value; }
    void SetOsLineColor(int value) { m_OsLineColor = value; }
    void SetOsLineAlpha(int value) { m_OsLineAlpha = value; }
    void SetOsFillType(int value) { m_OsFillType = value; }
    void SetOsRoundness(int value) { m_OsRoundness = value; }
    void SetDelayShowing(int value) { m_DelayShowing = value; }

    int m_OffsetX = 0, m_OffsetY = 0, m_ProgressType = 0, m_LineThickness = 2, m_TextSize = 11;
    int m_TextColor = 0x555555, m_Bold = 1, m_TextAlign = 2, m_Display = 2;
    // Only the bottom shape stores a width and a height; the top shape has no size fields. Line
    // colour, line alpha, fill type and roundness exist for both and start out equal.
    int m_OsWidth = 100, m_OsHeight = 10, m_OsLineColor = 0x999999, m_OsLineAlpha = 30, m_OsFillType = 1;
    int m_OsRoundness = 100, m_Padding = 0, m_IsLineColor = 0x999999, m_IsLineAlpha = 30, m_IsFillType = 1;
    int m_IsRoundness = 100, m_DelayShowing = 0;

    // Each field with its record tag, in record order.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit);

private:
    // Lines 1 to 9 of the variable block, each name after `prefix`.
    std::string VariableLines(const char* prefix, bool withDelay) const;

    std::vector<std::unique_ptr<CFilterGradientBand>> m_First, m_Second;
};

// This kind has neither a name nor a CustomizeFrameScript of its own, so the base's empty version
// applies and its settings do not enter a frame script that way.
class CZevFilePreloader : public CPreloaderEffect {
public:
    PELLWICK_RUNTIME_CLASS(CZevFilePreloader)
    void BuildParameters() override;
    void ReadParameters(const CMotionScriptParmList& list) override;
    bool IsZevFilePreloader() const override { return true; }
    // Hands out the member itself, not a copy: writing through the pointer changes this preloader,
    // and the pointer is valid only as long as the object lives.
    std::string* PreloaderMovieFile() override { return &m_FileName; }
    int Save(CRecordWriter& writer) const override;
    int Load(CRecordReader& reader) override;
    int GetRequiredPlayerVersion() const override { return 6; }
    CEffect* Clone() const override;
    void CopyTo(CEffect& target) const override;
    std::string GetDisplayName() const override { return "Pellwick Movie (.zev)"; }
    std::string GetShortName() const override { return "pellwick movie (.zev)"; }
    // Slots 1 to 8 follow the order in which the int fields are declared below, from m_HasBar to
    // m_BarColor.
    void SetValue1(int value) override { m_HasBar = value; }
    void SetValue2(int value) override { m_Percent = value; }
    void SetValue3(int value) override { m_BarWidth = value; }
    void SetValue4(int value) override { m_BarHeight = value; }
    void SetValue5(int value) override { m_OffsetX = value; }
    void SetValue6(int value) override { m_OffsetY = value; }
    void SetValue7(int value) override { m_BarTransparency = value; }
    void SetValue8(int value) override { m_BarColor = value; }
    // Sets the same field as SetZevFileName; GetCustomText and GetFileName both read it back. The
    // last writer wins.
    void SetText1(const std::string& text) override { m_FileName = text; }
    void GetCustomText(std::string& out) const override { out = m_FileName; }
    void GetZevFilePreloaderValues(ZevFilePreloaderValues& values) const override;
    void SetZevFilePreloaderValues(const ZevFilePreloaderValues& values) override;
    // Returns the stored int unchanged, not reduced to 0 or 1.
    int GetZevFileOption() const { return m_HasBar; }
    void GetFileName(std::string& out) const { out = m_FileName; }
    void SetZevFileName(const std::string& name) { m_FileName = name; }

    // The bar defaults equal those of CTextPreloader except for m_HasBar, which is 0 here and 1
    // there.
    int m_HasBar = 0, m_Percent = 100, m_BarWidth = 80, m_BarHeight = 6, m_OffsetX = 0, m_OffsetY = 0;
    int m_BarTransparency = 0, m_BarColor = 0;
    std::string m_FileName;

    // Each field with its record tag, in record order.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit);
};

// There is no Fields list in this kind, so a new field has to be added to Save, Load and CopyTo
// separately, with Save and Load in the same order.
class CGlowBarPreloader : public CPreloaderEffect {
public:
    PELLWICK_RUNTIME_CLASS(CGlowBarPreloader)
    void BuildParameters() override;
    void ReadParameters(const CMotionScriptParmList& list) override;
    CGlowBarPreloader() : CPreloaderEffect("GlowBarPreloader") {}
    bool IsGlowBarPreloader() const override { return true; }
    int Save(CRecordWriter& writer) const override;
    int Load(CRecordReader& reader) override;
    // ActionScript 3 needs player 9, while the kinds drawn with ActionScript 1/2 get by with 6.
    int GetRequiredPlayerVersion() const override { return 9; }
    CEffect* Clone() const override;
    void CopyTo(CEffect& target) const override;
    std::string GetDisplayName() const override { return "Glow Bar"; }
    std::string GetShortName() const override { return "glow bar"; }
    void SetValue1(int value) override { m_Width = value; }
    void SetValue2(int value) override { m_Height = value; }
    void SetValue3(int value) override { m_LineColor = value; }
    void SetValue4(int value) override { m_FillColor = value; }
    void SetValue5(int value) override { m_GlowColor = value; }
    void SetValue6(int value) override { m_Shadow = value; }
    void CustomizeFrameScript(std::string& script) const override;

    int m_Width = 100, m_Height = 10, m_LineColor = 0x008000, m_FillColor = 0x00C080, m_GlowColor = 0x00FF80;
    int m_Shadow = 1;
};

// Slots 1 to 3 mean the same as in CGlowBarPreloader: width, height and line colour. The higher
// slots are not overridden here.
class CMovingLinesPreloader : public CPreloaderEffect {
public:
    PELLWICK_RUNTIME_CLASS(CMovingLinesPreloader)
    void BuildParameters() override;
    void ReadParameters(const CMotionScriptParmList& list) override;
    CMovingLinesPreloader() : CPreloaderEffect("MovingLinesPreloader") {}
    bool IsMovingLinesPreloader() const override { return true; }
    int Save(CRecordWriter& writer) const override;
    int Load(CRecordReader& reader) override;
    int GetRequiredPlayerVersion() const override { return 9; }
    CEffect* Clone() const override;
    void CopyTo(CEffect& target) const override;
    std::string GetDisplayName() const override { return "Moving Lines"; }
    std::string GetShortName() const override { return "moving lines"; }
    void SetValue1(int value) override { m_Width = value; }
    void SetValue2(int value) override { m_Height = value; }
    void SetValue3(int value) override { m_LineColor = value; }
    void CustomizeFrameScript(std::string& script) const override;

    int m_Width = 100, m_Height = 10, m_LineColor = 0x404040;
};

// A preloader the user wrote as an ActionScript 3 class of that name.
class CUserDefinedPreloader : public CPreloaderEffect {
public:
    PELLWICK_RUNTIME_CLASS(CUserDefinedPreloader)
    CUserDefinedPreloader() = default;
    explicit CUserDefinedPreloader(std::string name) : CPreloaderEffect(std::move(name)) {}
    // Undoes the base's answer: this is the one kind here that does not count as built in.
    bool IsBuiltInEffect() const override { return false; }
    bool IsUserDefinedPreloader() const override { return true; }
    int Save(CRecordWriter& writer) const override;
    int Load(CRecordReader& reader) override;
    int GetRequiredPlayerVersion() const override { return 9; }
    // The caller owns the new object. Only the name is carried over, so a field added to this
    // class would have to be copied here too.
    CEffect* Clone() const override { return new CUserDefinedPreloader(m_Name); }
    std::string GetDisplayName() const override { return m_Name; }
    std::string GetShortName() const override { return m_Name; }
};

namespace effects {

// A new preloader of the kind the record tag names, or null.
CEffect* CreatePreloader(std::string_view tag);
// The preloader kind of a preloader kept as read, with its bands; null for
// any other record.
std::unique_ptr<CPreloaderEffect> PreloaderFromHeld(const CHeldEffect& held);

}  // namespace effects
