// The action kinds: frame kinds run when their key frame is reached, button
// kinds (the "CBtn" classes) when one of their mouse events happens. Each
// reads and writes its own record and writes its byte code, its script
// statement and its HTML5 statement.
#pragma once

#include <string>
#include <string_view>

#include "model/action/Action.h"
#include "model/movie/MemberHooks.h"
#include "model/movie/UrlAction.h"

// The action a class tag names (the document's records), or null for a
// tag that is no action.
CAction* CreateActionForTag(std::string_view tag);

// ---- Play, stop, stop sounds, mouse event only ----

class CPlayMovie : public CAction {
public:
    // In this header the argument is the class's own name throughout; a class copied to start a
    // new kind needs its own name here.
    PELLWICK_RUNTIME_CLASS(CPlayMovie)
    CPlayMovie();
    // CStopMovie and CStopSounds inherit this Save although the factory knows them under tags of
    // their own, so the one body has to serve all three verbs. A change here changes three
    // records.
    int Save(CRecordWriter& writer) const override;
    int Load(CRecordReader& reader) override;
    // The caller owns the copy. Each concrete class repeats this line because `new` must name the
    // exact type: without its own Clone, a stop action would be copied as a play action.
    CAction* Clone() const override { return CopyTo(new CPlayMovie); }
    bool HasAs3Form() const override { return true; }
    bool IsInScript(std::string_view name) const override;
    void WriteSwfActions(CExportSwf& writer) override;
    void GetScriptText(std::string& out, const CZevMovie* movie = nullptr) const override;
    // Import writers append to `out`, while GetListText and the plain text getters of this header
    // replace it. Keep that difference, or the imports collected from earlier actions are lost.
    void GetAS3Imports(std::string& out) const override;
    // The default for `movie` is taken from the static type at the call, not from the override
    // that runs, so the overrides repeat the same null default.
    void WriteHtml5FrameScript(const std::string& timeline, int frame, std::ostream& out,
                               const CZevMovie* movie = nullptr) override;
    void GetListText(std::string& out) const override;
};

// Differs from CPlayMovie only in its constructor, its clone and its answer to IsStopMovie.
// Saving, loading and all the output are inherited, so those bodies must cope with both verbs.
class CStopMovie : public CPlayMovie {
public:
    PELLWICK_RUNTIME_CLASS(CStopMovie)
    CStopMovie();
    CAction* Clone() const override { return CopyTo(new CStopMovie); }
    bool IsStopMovie() const override { return true; }
};

class CStopSounds : public CPlayMovie {
public:
    PELLWICK_RUNTIME_CLASS(CStopSounds)
    CStopSounds();
    CAction* Clone() const override { return CopyTo(new CStopSounds); }
    // Deliberately empty: without it the inherited CPlayMovie version would run for a stop sounds
    // action in an HTML5 export.
    void WriteHtml5FrameScript(const std::string&, int, std::ostream&, const CZevMovie* = nullptr) override {}
};

// The button forms of the three verbs and the button that only reacts.
class CBtnPlayMovie : public CPlayMovie {
public:
    PELLWICK_RUNTIME_CLASS(CBtnPlayMovie)
    // The events dialog; the HTML5 styles have none for play and stop.
    bool EditParameters(bool force) override;
    CBtnPlayMovie();
    // Replaces the frame version and is in turn inherited by CBtnStopMovie, CBtnStopSounds and
    // CPlayOnRelease, so a change to the layout reaches their records too. Load has to follow it
    // in step.
    int Save(CRecordWriter& writer) const override;
    int Load(CRecordReader& reader) override;
    CAction* Clone() const override { return CopyTo(new CBtnPlayMovie); }
    // Worked out in the body rather than fixed, since whether there is an events dialog depends on
    // the interface style. It should agree with EditParameters, and CBtnStopMovie inherits both.
    bool HasParameters() const override;
    void WriteSwfActions(CExportSwf& writer) override;
    // A button kind acts on a mouse event, so its HTML5 output goes through
    // WriteHtml5ButtonScript. Left to the inherited version, the verb would also be written as a
    // frame statement.
    void WriteHtml5FrameScript(const std::string&, int, std::ostream&, const CZevMovie* = nullptr) override {}
    void WriteHtml5ButtonScript(const std::string& button, std::ostream& out) override;
    void GetListText(std::string& out) const override;
    void GetShortName(std::string& out) const override;
};

// Derives from CBtnPlayMovie and not from CStopMovie, so a type test for CStopMovie misses it.
// IsStopMovie is the question that finds the frame and the button form alike.
class CBtnStopMovie : public CBtnPlayMovie {
public:
    PELLWICK_RUNTIME_CLASS(CBtnStopMovie)
    CBtnStopMovie();
    CAction* Clone() const override { return CopyTo(new CBtnStopMovie); }
    bool IsStopMovie() const override { return true; }
};

class CBtnStopSounds : public CBtnPlayMovie {
public:
    // Goes straight to the events dialog with no regard to the interface style, unlike play and
    // stop; HasParameters below is a constant true to match.
    PELLWICK_RUNTIME_CLASS(CBtnStopSounds)
    bool EditParameters(bool force) override { return EditEvents(force); }
    CBtnStopSounds();
    CAction* Clone() const override { return CopyTo(new CBtnStopSounds); }
    bool HasParameters() const override { return true; }
    // Empty for the same reason as in CStopSounds: the inherited button statement belongs to play
    // and stop.
    void WriteHtml5ButtonScript(const std::string&, std::ostream&) override {}
};

// Tell target: the verb sent to the movie clip at the target path.
class CBtnPlayMovieTellTarget : public CBtnPlayMovie {
public:
    PELLWICK_RUNTIME_CLASS(CBtnPlayMovieTellTarget)
    bool EditParameters(bool force) override { return EditEventsAndTarget(force); }
    CBtnPlayMovieTellTarget();
    int Save(CRecordWriter& writer) const override;
    int Load(CRecordReader& reader) override;
    CAction* Clone() const override { return CopyTo(new CBtnPlayMovieTellTarget); }
    // Virtual, so the Clone of all three tell-target classes ends up here although each only
    // allocates its own type. Whatever this class must carry into a copy belongs here and not in
    // Clone, where the two subclasses would miss it.
    CAction* CopyTo(CAction* to) const override;
    // Computed, as in CBtnPlayMovie, while the two subclasses below answer a plain true.
    bool HasParameters() const override;
    bool HasTargetOrUrl() const override { return true; }
    void WriteSwfActions(CExportSwf& writer) override;
    void GetListText(std::string& out) const override;
};

// Shares the record and byte code writers of CBtnPlayMovieTellTarget, which therefore have to tell
// the verbs apart at run time. Like CBtnStopMovie it is recognised by IsStopMovie, not by its base
// class.
class CBtnStopMovieTellTarget : public CBtnPlayMovieTellTarget {
public:
    PELLWICK_RUNTIME_CLASS(CBtnStopMovieTellTarget)
    CBtnStopMovieTellTarget();
    CAction* Clone() const override { return CopyTo(new CBtnStopMovieTellTarget); }
    bool IsStopMovie() const override { return true; }
    bool HasParameters() const override { return true; }
};

class CBtnStopSoundsTellTarget : public CBtnPlayMovieTellTarget {
public:
    PELLWICK_RUNTIME_CLASS(CBtnStopSoundsTellTarget)
    CBtnStopSoundsTellTarget();
    CAction* Clone() const override { return CopyTo(new CBtnStopSoundsTellTarget); }
    bool HasParameters() const override { return true; }
    // Keeps the button statement inherited through CBtnPlayMovie out of the HTML5 export, as
    // CBtnStopSounds does.
    void WriteHtml5ButtonScript(const std::string&, std::ostream&) override {}
};

// Has no verb and no fields of its own, so it derives from CAction directly; the mouse events are
// all there is to edit. Code that expects an action to do something can single it out with
// IsMouseEventOnly.
class CBtnMouseEvent : public CAction {
public:
    PELLWICK_RUNTIME_CLASS(CBtnMouseEvent)
    bool EditParameters(bool force) override { return EditEvents(force); }
    CBtnMouseEvent();
    int Save(CRecordWriter& writer) const override;
    int Load(CRecordReader& reader) override;
    CAction* Clone() const override { return CopyTo(new CBtnMouseEvent); }
    bool HasParameters() const override { return true; }
    bool IsMouseEventOnly() const override { return true; }
    void WriteSwfActions(CExportSwf& writer) override;
    void GetListText(std::string& out) const override;
    void GetShortName(std::string& out) const override { out = "mouse event"; }
};

// ---- Dynamic text, variables, movie loading ----

class CSetDynamicText : public CAction {
public:
    PELLWICK_RUNTIME_CLASS(CSetDynamicText)
    bool EditParameters(bool force) override;
    CSetDynamicText();
    int Save(CRecordWriter& writer) const override;
    int Load(CRecordReader& reader) override;
    // Defined apart from the one-line clones above because the three strings have to be copied as
    // well. A field added to this class must also be added to this Clone and to the one of the
    // button kind.
    CAction* Clone() const override;
    bool HasParameters() const override { return true; }
    bool IsSetDynamicText() const override { return true; }
    void GetDynamicText(std::string& out) const override { out = m_strText; }
    void GetTextObject(std::string& out) const override { out = m_strTextObject; }
    // Changes the object name alone. The variable name belongs to the chosen text field too, so a
    // caller that points the action at another field has to call SetVariableName as well.
    void SetTextObject(const std::string& name) override { m_strTextObject = name; }
    void GetVariableName(std::string& out) const override { out = m_strVariableName; }
    void SetVariableName(const std::string& name) override { m_strVariableName = name; }
    void WriteSwfActions(CExportSwf& writer) override;
    void GetListText(std::string& out) const override;

    // The text to set, the text field that shows it and that field's variable name. The dialog
    // hands back all three together, the last one taken from the field the user chose.
    std::string m_strText, m_strTextObject, m_strVariableName;

protected:
    // The tag is a parameter so that the frame and the button kind can write the same fields under
    // "$dyt$" and "$bdyt$". LoadFields must read them in the order written here.
    int SaveFields(CRecordWriter& writer, const char* tag) const;
    int LoadFields(CRecordReader& reader, const char* className);
    // Protected so that the button kind can emit the same byte code from its own WriteSwfActions,
    // without running the frame version.
    void WriteBytes(CExportSwf& writer) const;
};

// Inherits IsSetDynamicText, so that test is true for the frame and the button form alike. This
// differs from go to frame, where the button form turns its base's test off.
class CBtnSetDynamicText : public CSetDynamicText {
public:
    PELLWICK_RUNTIME_CLASS(CBtnSetDynamicText)
    bool EditParameters(bool force) override;
    int Save(CRecordWriter& writer) const override;
    int Load(CRecordReader& reader) override;
    CAction* Clone() const override;
    void WriteSwfActions(CExportSwf& writer) override;
    void GetListText(std::string& out) const override;
    void GetShortName(std::string& out) const override { out = "set text"; }
};

class CSendVariables : public CAction {
public:
    PELLWICK_RUNTIME_CLASS(CSendVariables)
    bool EditParameters(bool force) override;
    CSendVariables();
    int Save(CRecordWriter& writer) const override;
    int Load(CRecordReader& reader) override;
    CAction* Clone() const override;
    bool HasParameters() const override { return true; }
    // Seen through CAction, the text of this action is its URL. There is no matching SetText here,
    // so a change to the address goes through the dialog or the field itself.
    void GetText(std::string& out) const override { out = m_strUrl; }
    void GetWindow(std::string& out) const override { out = m_strWindow; }
    void SetWindow(const std::string& window) override { m_strWindow = window; }
    int GetSendMethod() const override { return m_nSendMethod; }
    void WriteSwfActions(CExportSwf& writer) override;
    void GetListText(std::string& out) const override { out = "Send form data"; }

    int m_nSendMethod = 0;  // 0 POST, 1 GET
    // In HTML "_self" names the frame the link is in, so unless the user picks another window the
    // reply replaces the page that holds the movie.
    std::string m_strWindow = "_self";
    std::string m_strUrl;

protected:
    // Writes the fields under the tag passed in, "$svr$" for the frame kind and "$bsvr$" for the
    // button kind. LoadFields is the counterpart and has to change with it.
    int SaveFields(CRecordWriter& writer, const char* tag) const;
    int LoadFields(CRecordReader& reader);
    void WriteBytes(CExportSwf& writer) const;
};

class CBtnSendVariables : public CSendVariables {
public:
    PELLWICK_RUNTIME_CLASS(CBtnSendVariables)
    bool EditParameters(bool force) override;
    int Save(CRecordWriter& writer) const override;
    int Load(CRecordReader& reader) override;
    CAction* Clone() const override;
    // Turned on for the button form only; CSendVariables itself leaves the answer of CAction in
    // place. The script text and the import below are the ActionScript 3 side of this answer.
    bool HasAs3Form() const override { return true; }
    void WriteSwfActions(CExportSwf& writer) override;
    void GetScriptText(std::string& out, const CZevMovie* movie = nullptr) const override;
    void GetAS3Imports(std::string& out) const override { out += "import flash.net.*; \r\n"; }
    void GetListText(std::string& out) const override;
    void GetShortName(std::string& out) const override { out = "send form data"; }
};

// With two bases, the CAction and CUrlAction parts lie at different addresses. Convert between
// them with a C++ cast that knows the full type; a pointer passed through void* would come out
// wrong.
class CLoadVariables : public CAction, public CUrlAction {
public:
    PELLWICK_RUNTIME_CLASS(CLoadVariables)
    bool EditParameters(bool force) override;
    CLoadVariables();
    int Save(CRecordWriter& writer) const override;
    int Load(CRecordReader& reader) override;
    CAction* Clone() const override;
    bool HasParameters() const override { return true; }
    bool HasTargetOrUrl() const override { return true; }
    bool IsLoadVariables() const override { return true; }
    void GetText(std::string& out) const override { out = m_strUrl; }
    bool GetUrlOrFile(std::string& out) const override;
    void WriteSwfActions(CExportSwf& writer) override;
    void GetListText(std::string& out) const override { out = "Load text"; }

    // The dialogs present this as a file, the members here as a URL; it is one and the same
    // string.
    std::string m_strUrl;

protected:
    void WriteBytes(CExportSwf& writer) const;
};

class CBtnLoadVariables : public CLoadVariables {
public:
    PELLWICK_RUNTIME_CLASS(CBtnLoadVariables)
    bool EditParameters(bool force) override;
    int Save(CRecordWriter& writer) const override;
    int Load(CRecordReader& reader) override;
    CAction* Clone() const override;
    // As with sending variables, the ActionScript 3 form exists for the button kind and not for
    // the frame kind above. That is also why BtnLoadVariables takes an `as3` flag while
    // LoadVariables has none.
    bool HasAs3Form() const override { return true; }
    void WriteSwfActions(CExportSwf& writer) override;
    void GetScriptText(std::string& out, const CZevMovie* movie = nullptr) const override;
    void GetAS3Imports(std::string& out) const override { out += "import flash.net.*; \r\n"; }
    void GetListText(std::string& out) const override;
    void GetShortName(std::string& out) const override { out = "load text"; }
};

class CLoadMovie : public CAction, public CUrlAction {
public:
    PELLWICK_RUNTIME_CLASS(CLoadMovie)
    bool EditParameters(bool force) override;
    CLoadMovie();
    int Save(CRecordWriter& writer) const override;
    int Load(CRecordReader& reader) override;
    CAction* Clone() const override;
    bool HasParameters() const override { return true; }
    bool HasTargetOrUrl() const override { return true; }
    bool IsLoadMovie() const override { return true; }
    void GetText(std::string& out) const override { out = m_strUrl; }
    // The generic text of a load action is its address, so code holding only a CAction can replace
    // the URL without knowing the class. The level stays as it was.
    void SetText(const std::string& url) override { m_strUrl = url; }
    int GetLevel() const override { return m_nLevel; }
    // Stores the level as given, without a range check, so the caller must pass a usable one.
    void SetLevel(int level) override { m_nLevel = level; }
    bool GetUrlOrFile(std::string& out) const override;
    void WriteSwfActions(CExportSwf& writer) override;
    void GetListText(std::string& out) const override;

    std::string m_strUrl;
    // In Flash Player level 0 holds the main movie and loading there replaces it. The default of 1
    // loads the new movie above it instead.
    int m_nLevel = 1;

protected:
    void WriteBytes(CExportSwf& writer) const;
};

// Does not override HasAs3Form, in line with its dialog: BtnLoadMovie takes no `as3` flag, nor
// does BtnUnloadMovie.
class CBtnLoadMovie : public CLoadMovie {
public:
    PELLWICK_RUNTIME_CLASS(CBtnLoadMovie)
    bool EditParameters(bool force) override;
    int Save(CRecordWriter& writer) const override;
    int Load(CRecordReader& reader) override;
    CAction* Clone() const override;
    void WriteSwfActions(CExportSwf& writer) override;
    void GetListText(std::string& out) const override;
    void GetShortName(std::string& out) const override { out = "load"; }
};

class CUnloadMovie : public CAction {
public:
    PELLWICK_RUNTIME_CLASS(CUnloadMovie)
    bool EditParameters(bool force) override;
    CUnloadMovie();
    int Save(CRecordWriter& writer) const override;
    int Load(CRecordReader& reader) override;
    CAction* Clone() const override;
    bool HasParameters() const override { return true; }
    int GetLevel() const override { return m_nLevel; }
    void SetLevel(int level) override { m_nLevel = level; }
    void WriteSwfActions(CExportSwf& writer) override;
    void GetListText(std::string& out) const override;

    // The same default as in CLoadMovie, so a new unload action addresses the level a new load
    // action fills.
    int m_nLevel = 1;

protected:
    // The byte code without any button wrapping, protected so that CBtnUnloadMovie can use it
    // inside its own WriteSwfActions.
    void WriteBytes(CExportSwf& writer) const;
};

class CBtnUnloadMovie : public CUnloadMovie {
public:
    PELLWICK_RUNTIME_CLASS(CBtnUnloadMovie)
    bool EditParameters(bool force) override;
    int Save(CRecordWriter& writer) const override;
    int Load(CRecordReader& reader) override;
    CAction* Clone() const override;
    void WriteSwfActions(CExportSwf& writer) override;
    void GetListText(std::string& out) const override;
    void GetShortName(std::string& out) const override { out = "unload"; }
};

// ---- Get URL and the host actions built on it ----

class CGetURL : public CAction {
public:
    PELLWICK_RUNTIME_CLASS(CGetURL)
    bool EditParameters(bool force) override;
    CGetURL();
    CGetURL(const std::string& url, const std::string& window);
    int Save(CRecordWriter& writer) const override;
    int Load(CRecordReader& reader) override;
    CAction* Clone() const override;
    bool HasParameters() const override { return true; }
    bool HasTargetOrUrl() const override { return true; }
    // No class derived from CGetURL turns this off, so it is also true for FS commands,
    // JavaScript, printing, e-mail and CDefineMovie. Code that treats those differently must ask
    // the narrower question first, for example IsDefineMovie.
    bool IsGetURL() const override { return true; }
    bool HasAs3Form() const override { return true; }
    bool IsInScript(std::string_view name) const override;
    void GetText(std::string& out) const override { out = m_strUrl; }
    // The same string as GetText in this family. The two are separate questions because
    // CJQueryGoToPage has a link but no text of its own.
    void GetLinkUrl(std::string& out) const override { out = m_strUrl; }
    void SetText(const std::string& url) override { m_strUrl = url; }
    void GetWindow(std::string& out) const override { out = m_strWindow; }
    void SetWindow(const std::string& window) override { m_strWindow = window; }
    void WriteSwfActions(CExportSwf& writer) override;
    void GetScriptText(std::string& out, const CZevMovie* movie = nullptr) const override;
    void GetAS3Imports(std::string& out) const override { out += "import flash.net.*; \r\n"; }
    void GetListText(std::string& out) const override;

    // Both strings are reused by the derived kinds with other meanings, so read them by class: in
    // CBtnEmail they are the address and the subject, not a URL and a window.
    std::string m_strUrl;
    std::string m_strWindow;

protected:
    // The record under `tag`, with the event block for the button kinds.
    int SaveUrl(CRecordWriter& writer, const char* tag, bool events) const;
    // Counterpart of SaveUrl. CFSCommand and CJavascript override Save but not Load, so their
    // records are read by CGetURL::Load and must keep its layout whatever their tag.
    int LoadUrl(CRecordReader& reader, const char* className);
    // The GetURL action of `url` and `window`.
    static void WriteGetUrl(CExportSwf& writer, std::string_view url, std::string_view window);
    // Clones any kind whose own data is just the two strings. A class that adds a field needs its
    // own Clone, as CDefineMovie does for its layer, since nothing here would copy it.
    template <class T>
    CAction* CloneAs() const
    {
        // The default constructor of T runs first, and whatever it put in the two strings is then
        // overwritten from the source. A copy thus keeps the values of this action and not the
        // presets of its class.
        auto* copy = new T;
        copy->m_strUrl = m_strUrl;
        copy->m_strWindow = m_strWindow;
        // Hands over to the virtual CopyTo last; its result is already the CAction* that Clone
        // must return.
        return CopyTo(copy);
    }
};

class CBtnGetURL : public CGetURL {
public:
    PELLWICK_RUNTIME_CLASS(CBtnGetURL)
    // The HTML5 styles ask for the URL alone.
    bool EditParameters(bool force) override;
    // Has to be spelled out: the two-string constructor below suppresses the implicit one, and the
    // tag table creates every kind without arguments.
    CBtnGetURL() = default;
    CBtnGetURL(const std::string& url, const std::string& window) : CGetURL(url, window) {}
    int Save(CRecordWriter& writer) const override;
    int Load(CRecordReader& reader) override;
    CAction* Clone() const override { return CloneAs<CBtnGetURL>(); }
    // Also true for the button kinds derived from this class, such as print and e-mail, none of
    // which overrides it.
    bool IsBtnGetURL() const override { return true; }
    void WriteSwfActions(CExportSwf& writer) override;
    void GetScriptText(std::string& out, const CZevMovie* movie = nullptr) const override;
    void WriteHtml5ButtonScript(const std::string& button, std::ostream& out) override;
    void GetListText(std::string& out) const override;
    void GetShortName(std::string& out) const override { out = "get url"; }
};

// A get URL action with another dialog, tag and list text. Loading and byte code are inherited
// unchanged, so the two strings must always hold something the CGetURL writer can send as it
// stands.
class CFSCommand : public CGetURL {
public:
    PELLWICK_RUNTIME_CLASS(CFSCommand)
    bool EditParameters(bool force) override;
    CFSCommand();
    int Save(CRecordWriter& writer) const override;
    CAction* Clone() const override { return CloneAs<CFSCommand>(); }
    void GetListText(std::string& out) const override { out = "FS Command"; }
};

// Derives from CBtnGetURL to get the mouse events and the button output, so it is not a CFSCommand
// to a type test. What the two FS command kinds share they share through CGetURL.
class CBtnFSCommand : public CBtnGetURL {
public:
    PELLWICK_RUNTIME_CLASS(CBtnFSCommand)
    bool EditParameters(bool force) override;
    int Save(CRecordWriter& writer) const override;
    CAction* Clone() const override { return CloneAs<CBtnFSCommand>(); }
    // The button kinds add the suffix for their mouse events to the name, while the frame kinds
    // show the bare name. This keeps two actions of one button apart in a list when only their
    // events differ.
    void GetListText(std::string& out) const override { out = "FS Command" + EventSuffix(); }
    void GetShortName(std::string& out) const override { out = "FS Command"; }
};

// Adds no field for the code, which has to fit in the strings of CGetURL. CloneAs and the
// inherited Load work for it only as long as that holds.
class CJavascript : public CGetURL {
public:
    PELLWICK_RUNTIME_CLASS(CJavascript)
    // The code, kept on one line.
    bool EditParameters(bool force) override;
    CJavascript();
    int Save(CRecordWriter& writer) const override;
    CAction* Clone() const override { return CloneAs<CJavascript>(); }
    void GetListText(std::string& out) const override { out = "Javascript Command"; }
};

class CBtnJavascript : public CBtnGetURL {
public:
    PELLWICK_RUNTIME_CLASS(CBtnJavascript)
    bool EditParameters(bool force) override;
    // Overridden for the tag "$bjs$"; reading stays with CBtnGetURL::Load, so the fields must be
    // written in the order that Load expects.
    int Save(CRecordWriter& writer) const override;
    CAction* Clone() const override { return CloneAs<CBtnJavascript>(); }
    void GetListText(std::string& out) const override { out = "Javascript Command" + EventSuffix(); }
    void GetShortName(std::string& out) const override { out = "javascript"; }
};

class CBtnPrint : public CBtnGetURL {
public:
    PELLWICK_RUNTIME_CLASS(CBtnPrint)
    // Only the events: the address is fixed.
    bool EditParameters(bool force) override { return EditEvents(force); }
    // The constructor is the place for the fixed address, since the dialog offers only the events.
    // Load is inherited and reads the strings from the record like any other get URL.
    CBtnPrint();
    int Save(CRecordWriter& writer) const override;
    CAction* Clone() const override { return CloneAs<CBtnPrint>(); }
    void GetListText(std::string& out) const override { out = "Print " + EventSuffix(); }
    void GetShortName(std::string& out) const override { out = "print"; }
};

// A sibling of CBtnPrint and not derived from it, so a change to one of the two has to be made in
// the other as well.
class CBtnPrintAsBmp : public CBtnGetURL {
public:
    PELLWICK_RUNTIME_CLASS(CBtnPrintAsBmp)
    // Only the events: the address is fixed.
    bool EditParameters(bool force) override { return EditEvents(force); }
    CBtnPrintAsBmp();
    int Save(CRecordWriter& writer) const override;
    CAction* Clone() const override { return CloneAs<CBtnPrintAsBmp>(); }
    void GetListText(std::string& out) const override { out = "Print as bitmap" + EventSuffix(); }
    void GetShortName(std::string& out) const override { out = "print as bitmap"; }
};

// The URL holds the address and the window the subject.
class CBtnEmail : public CBtnGetURL {
public:
    // GetWindow and SetWindow are inherited and so read and change the subject here. Code that
    // goes over all get URL actions to adjust their windows must leave this class out.
    PELLWICK_RUNTIME_CLASS(CBtnEmail)
    bool EditParameters(bool force) override;
    CBtnEmail();
    int Save(CRecordWriter& writer) const override;
    CAction* Clone() const override { return CloneAs<CBtnEmail>(); }
    // Needed because the plain get URL output would take the bare address as a URL and the subject
    // as a window name. MailUrl joins the two into one link, and the script text below is replaced
    // for the same reason.
    void WriteSwfActions(CExportSwf& writer) override;
    void GetScriptText(std::string& out, const CZevMovie* movie = nullptr) const override;
    void GetListText(std::string& out) const override { out = "Email To" + EventSuffix(); }
    void GetShortName(std::string& out) const override { out = "email to"; }
    // "mailto:" and the address, with the escaped subject when there is one.
    std::string MailUrl() const;
};

class CDefineMovie : public CGetURL {
public:
    PELLWICK_RUNTIME_CLASS(CDefineMovie)
    bool EditParameters(bool force) override;
    CDefineMovie();
    int Save(CRecordWriter& writer) const override;
    int Load(CRecordReader& reader) override;
    // CloneAs would copy the two strings and leave the layer at its default of 1, so an action set
    // to the top layer (0) would come back as bottom.
    CAction* Clone() const override;
    bool IsDefineMovie() const override { return true; }
    int GetDefineMovieFlag() const override { return m_nLayer; }
    // Emits nothing on purpose: the inherited version would make the player open the address of
    // the QuickTime movie as a link when the frame is reached.
    void WriteSwfActions(CExportSwf&) override {}
    void GetListText(std::string& out) const override { out = "QuickTime movie"; }

    int m_nLayer = 1;  // 0 top, 1 bottom
};

// ---- Go to frame and the old on-release records ----

class CGoToFrame : public CAction, public CGoToFrameTarget {
public:
    PELLWICK_RUNTIME_CLASS(CGoToFrame)
    bool EditParameters(bool force) override;
    CGoToFrame();
    // Takes bools but stores ints, the types the dialog's GoToFrameValues uses. Nothing stops a
    // caller from setting several modes at once; the order of precedence below settles it.
    CGoToFrame(bool stop, bool byKeyFrame, bool previous, bool next, int keyFrame);
    int Save(CRecordWriter& writer) const override;
    int Load(CRecordReader& reader) override;
    CAction* Clone() const override;
    bool HasParameters() const override { return true; }
    // The key frame mode wins over previous, and previous over next. With m_bByKeyFrame 0 and both
    // m_bPrevious and m_bNext 1, this answers true and GoesToNextFrame false; with m_bByKeyFrame 1
    // both are false.
    bool GoesToPreviousFrame() const override { return !m_bByKeyFrame && m_bPrevious; }
    bool GoesToNextFrame() const override { return !m_bByKeyFrame && !m_bPrevious && m_bNext; }
    bool IsGoToFrame() const override { return true; }
    bool HasAs3Form() const override { return true; }
    // Returns the stored number in every mode, so it means something only when neither
    // GoesToPreviousFrame nor GoesToNextFrame is true.
    int GetTargetFrame() const override { return m_nKeyFrame; }
    void WriteSwfActions(CExportSwf& writer) override;
    void GetScriptText(std::string& out, const CZevMovie* movie = nullptr) const override;
    void GetAS3Imports(std::string& out) const override { out += "import flash.display.*; \r\n"; }
    void WriteHtml5FrameScript(const std::string& timeline, int frame, std::ostream& out,
                               const CZevMovie* movie = nullptr) override;
    void GetListText(std::string& out) const override;
    // Takes the movie from the caller, whereas GetListText has no such parameter and can only
    // speak of the current movie. TextFor covers both cases through its null argument.
    void GetOverviewText(std::string& out, const CZevMovie* movie) const override;
    void RemapTargetFrame(const CZevMovie& movie) override;
    // The target is kept as an index, so removing a key frame can leave it pointing at another
    // one. Code that removes frames has to tell each go-to action through this call.
    void OnFrameRemoved(int index) override;
    // Resets the number alone: the mode and the stop flag stay, so a go-to-previous action still
    // goes to the previous frame.
    void ResetTargetFrame() override { m_nKeyFrame = 0; }

    // These defaults are the ones of GoToFrameValues in the dialogs header: go to key frame 0 and
    // stop there. Change both together, or a new action and a fresh dialog will disagree.
    int m_bStop = 1;
    int m_bByKeyFrame = 1;
    int m_bPrevious = 0;
    int m_bNext = 0;
    int m_nKeyFrame = 0;

protected:
    int LoadFields(CRecordReader& reader);
    // Takes no tag, unlike the save helpers of the other kinds, so Save of each class has to deal
    // with the tag itself. The order of the fields here fixes the order in LoadFields.
    void SaveFields(CRecordWriter& writer) const;
    void WriteBytes(CExportSwf& writer) const;
    // The list text against the key frames of `movie` (null: the current one).
    std::string TextFor(const CZevMovie* movie) const;
};

// EditParameters is inherited, so the CGoToFrame version must handle the button case too. The
// inherited frame removal and remapping keep the button's target current in the same way as a
// frame action's.
class CBtnGoToFrame : public CGoToFrame {
public:
    PELLWICK_RUNTIME_CLASS(CBtnGoToFrame)
    CBtnGoToFrame() = default;
    CBtnGoToFrame(bool stop, bool byKeyFrame, bool previous, bool next, int keyFrame)
        : CGoToFrame(stop, byKeyFrame, previous, next, keyFrame) {}
    int Save(CRecordWriter& writer) const override;
    int Load(CRecordReader& reader) override;
    CAction* Clone() const override;
    // Turned off so that the two forms exclude each other. Code that wants every go-to action must
    // ask both IsGoToFrame and IsBtnGoToFrame.
    bool IsGoToFrame() const override { return false; }
    bool IsBtnGoToFrame() const override { return true; }
    void WriteSwfActions(CExportSwf& writer) override;
    // Without this the inherited version would write the jump as a frame statement, and the movie
    // would jump on reaching the frame instead of on the mouse event.
    void WriteHtml5FrameScript(const std::string&, int, std::ostream&, const CZevMovie* = nullptr) override {}
    void WriteHtml5ButtonScript(const std::string& button, std::ostream& out) override;
    void GetListText(std::string& out) const override;
    void GetOverviewText(std::string& out, const CZevMovie* movie) const override;
    void GetShortName(std::string& out) const override;
};

// Records of older files: read with the release event on, written back
// under their base kinds' tags.
class CPlayOnRelease : public CBtnPlayMovie {
public:
    // Only reading differs from CBtnPlayMovie. Save is inherited, so once the document is saved
    // the old tag is gone and the action loads as a normal button kind.
    PELLWICK_RUNTIME_CLASS(CPlayOnRelease)
    int Load(CRecordReader& reader) override;
    // The copy is a plain CBtnPlayMovie, so the old class lives no longer than the loaded object.
    // No data is lost, since this class adds no field.
    CAction* Clone() const override { return CopyTo(new CBtnPlayMovie); }
};

class CStopOnRelease : public CBtnStopMovie {
public:
    PELLWICK_RUNTIME_CLASS(CStopOnRelease)
    int Load(CRecordReader& reader) override;
    CAction* Clone() const override { return CopyTo(new CBtnStopMovie); }
};

// Same scheme as the two classes above, but cloned with CloneAs because the URL and the window
// must go along.
class CGoToUrlOnRelease : public CBtnGetURL {
public:
    PELLWICK_RUNTIME_CLASS(CGoToUrlOnRelease)
    int Load(CRecordReader& reader) override;
    CAction* Clone() const override { return CloneAs<CBtnGetURL>(); }
};

// ---- Scripts ----

class CActionScripting : public CAction {
public:
    PELLWICK_RUNTIME_CLASS(CActionScripting)
    CActionScripting();
    // Explicit, so a string never turns into an action by silent conversion where a
    // CActionScripting is expected.
    explicit CActionScripting(const std::string& text);
    int Save(CRecordWriter& writer) const override;
    int Load(CRecordReader& reader) override;
    CAction* Clone() const override { return CloneScript(new CActionScripting); }
    bool HasParameters() const override { return true; }
    // The script editor; its error result becomes the bad flag.
    bool EditParameters(bool force) override;
    // Also true for the component, button, movie clip and clickTAG scripts derived from this
    // class. Where the kind of owner matters, ask IsComponentActionScripting or check the class
    // first.
    bool IsActionScripting() const override { return true; }
    bool IsInitClipScript() const override;
    bool IsBad() const override { return m_bBad != 0; }
    bool IsInScript(std::string_view name) const override;
    // Const, so it cannot record its finding in m_bBad. A caller that wants the flag to match the
    // result has to pass it on through SetBad.
    int CheckScript() const override;
    void GetText(std::string& out) const override { out = m_strScript; }
    // Leaves the bad flag alone. After replacing the text, check the script again and call SetBad,
    // or the action keeps the verdict on its old text.
    void SetText(const std::string& text) override { m_strScript = text; }
    void AddToOverview(CMovieTree& tree, TreeItemHandle* parent, CZevMovieHolder* holder) override;
    void SetBad(bool bad) override { m_bBad = bad ? 1 : 0; }
    void WriteSwfActions(CExportSwf& writer) override;
    // Replaces `out` with the text.
    void GetScriptText(std::string& out, const CZevMovie* movie = nullptr) const override;
    void GetListText(std::string& out) const override { out = "Action Script"; }

    int m_bBad = 0;
    std::string m_strScript;

protected:
    // Lets the derived kinds write the same script under their own tags. Component, button and
    // movie clip scripts do not override Load, so what is written here must stay readable by
    // CActionScripting::Load.
    int SaveScript(CRecordWriter& writer, const char* tag) const;
    CAction* CloneScript(CActionScripting* copy) const;
};

class CComponentActionScripting : public CActionScripting {
public:
    PELLWICK_RUNTIME_CLASS(CComponentActionScripting)
    using CActionScripting::CActionScripting;
    int Save(CRecordWriter& writer) const override;
    CAction* Clone() const override { return CloneScript(new CComponentActionScripting); }
    bool IsComponentActionScripting() const override { return true; }
    void GetShortName(std::string& out) const override { out = "action script"; }
};

// The inherited constructors bring in the one taking the script text, and the default constructor
// the tag table needs is still generated.
class CBtnActionScripting : public CActionScripting {
public:
    PELLWICK_RUNTIME_CLASS(CBtnActionScripting)
    using CActionScripting::CActionScripting;
    int Save(CRecordWriter& writer) const override;
    CAction* Clone() const override { return CloneScript(new CBtnActionScripting); }
    void WriteSwfActions(CExportSwf& writer) override;
    void GetShortName(std::string& out) const override { out = "action script"; }
};

// Reuses the constructors, names and dialog of the button script, but not its output: a movie
// clip's handlers need byte code of their own, hence the WriteSwfActions override below.
class CSpriteActionScripting : public CBtnActionScripting {
public:
    PELLWICK_RUNTIME_CLASS(CSpriteActionScripting)
    using CBtnActionScripting::CBtnActionScripting;
    int Save(CRecordWriter& writer) const override;
    CAction* Clone() const override { return CloneScript(new CSpriteActionScripting); }
    void WriteSwfActions(CExportSwf& writer) override;
};

// On release, opens the movie's clickTAG address in a new window when it
// is a web address.
class CClickTagAction : public CBtnActionScripting {
public:
    PELLWICK_RUNTIME_CLASS(CClickTagAction)
    CClickTagAction();
    int Save(CRecordWriter& writer) const override;
    int Load(CRecordReader& reader) override;
    // Uses CopyTo and not CloneScript as its siblings do: the handler is a constant of the class,
    // so there is no script text to carry over.
    CAction* Clone() const override { return CopyTo(new CClickTagAction); }
    bool HasParameters() const override { return false; }
    // Answers true without opening a dialog, so code that edits a new action and keeps it only on
    // success will keep this one.
    bool EditParameters(bool) override { return true; }  // a fixed handler
    // The plain script kinds do not claim this, but here the ActionScript 3 text can be supplied
    // by GetScriptText, as the handler is fixed and no user code has to be translated.
    bool HasAs3Form() const override { return true; }
    void WriteSwfActions(CExportSwf& writer) override;
    void GetScriptText(std::string& out, const CZevMovie* movie = nullptr) const override;
    void GetAS3Imports(std::string& out) const override { out += "import flash.net.*; \r\n"; }
    void GetListText(std::string& out) const override { out = "getURL(clickTAG)"; }
    void GetShortName(std::string& out) const override { out = "getURL(clickTAG)"; }
    // The fixed handler compiled for the button.
    static const char* const kHandler;
};

// ---- HTML5 and jQuery ----

class CJavascriptHtml5 : public CAction {
public:
    PELLWICK_RUNTIME_CLASS(CJavascriptHtml5)
    CJavascriptHtml5();
    int Save(CRecordWriter& writer) const override;
    int Load(CRecordReader& reader) override;
    CAction* Clone() const override;
    bool HasParameters() const override { return true; }
    bool IsJavascriptHtml5() const override { return true; }
    bool EditParameters(bool force) override;
    bool IsBad() const override { return m_bBad != 0; }
    bool IsInScript(std::string_view name) const override;
    void GetText(std::string& out) const override { out = m_strScript; }
    void AddToOverview(CMovieTree& tree, TreeItemHandle* parent, CZevMovieHolder* holder) override;
    // As with ActionScript, the new text does not touch m_bBad; the flag changes through SetBad or
    // the editor's error result.
    void SetText(const std::string& text) override { m_strScript = text; }
    void SetBad(bool bad) override { m_bBad = bad ? 1 : 0; }
    void SetHtml5FunctionName(const std::string& name) override { m_strHtml5FunctionName = name; }
    void WriteHtml5FrameScript(const std::string& timeline, int frame, std::ostream& out,
                               const CZevMovie* movie = nullptr) override;
    void GetListText(std::string& out) const override { out = "Javascript"; }

    int m_bBad = 0;
    std::string m_strScript;
    // Comes from outside through SetHtml5FunctionName and is not something the user edits: the
    // JavaScript editor hands back just the text and the error flag.
    std::string m_strHtml5FunctionName;

protected:
    // Kept in this class because the two button kinds that need it have no button base in common:
    // one derives from this class, the other from CLoadTextAreaHtml5.
    void WriteButtonCall(const std::string& button, std::ostream& out);
};

class CBtnJavascriptHtml5 : public CJavascriptHtml5 {
public:
    PELLWICK_RUNTIME_CLASS(CBtnJavascriptHtml5)
    int Save(CRecordWriter& writer) const override;
    CAction* Clone() const override;
    void WriteHtml5ButtonScript(const std::string& button, std::ostream& out) override { WriteButtonCall(button, out); }
    void GetShortName(std::string& out) const override { out = "javascript"; }
};

// IsJavascriptHtml5 stays true for it, so the exporter can treat it as JavaScript whose text
// happens to be generated. The inherited SetText changes m_strScript and not the two fields the
// loader code is built from.
class CLoadTextAreaHtml5 : public CJavascriptHtml5 {
public:
    PELLWICK_RUNTIME_CLASS(CLoadTextAreaHtml5)
    CLoadTextAreaHtml5();
    // Its element and URL have a dialog of their own, not the JavaScript editor.
    bool EditParameters(bool force) override;
    int Save(CRecordWriter& writer) const override;
    int Load(CRecordReader& reader) override;
    CAction* Clone() const override;
    // Overridden because the user's input sits in the element id and the URL, so a search of the
    // inherited m_strScript alone would miss a name used there.
    bool IsInScript(std::string_view name) const override;
    // The loader code, with the element id and the URL as string literals.
    void GetText(std::string& out) const override;

    std::string m_strElementId;
    std::string m_strTextUrl;

protected:
    // Shared by the frame and the button loader, which pass "$lt5$" and "$blt5$".
    // CBtnLoadTextAreaHtml5 inherits Load, so both records must keep one layout.
    int SaveAs(CRecordWriter& writer, const char* tag) const;
    // Fills an object the caller has allocated, so each of the two classes can pass its own type
    // and still share the copying.
    CAction* CloneInto(CLoadTextAreaHtml5* copy) const;
};

class CBtnLoadTextAreaHtml5 : public CLoadTextAreaHtml5 {
public:
    PELLWICK_RUNTIME_CLASS(CBtnLoadTextAreaHtml5)
    int Save(CRecordWriter& writer) const override;
    CAction* Clone() const override;
    // The same call as in CBtnJavascriptHtml5, repeated because this class inherits from the
    // loader and not from that button kind.
    void WriteHtml5ButtonScript(const std::string& button, std::ostream& out) override { WriteButtonCall(button, out); }
    void GetShortName(std::string& out) const override { out = "javascript"; }
};

// Stands apart from CJavascriptHtml5, so IsJavascriptHtml5 does not find it. It has no bad flag
// either, as its dialog, CustomJavascript, reports no errors.
class CJavascriptJQuery : public CAction {
public:
    PELLWICK_RUNTIME_CLASS(CJavascriptJQuery)
    CJavascriptJQuery();
    int Save(CRecordWriter& writer) const override;
    int Load(CRecordReader& reader) override;
    CAction* Clone() const override;
    bool HasParameters() const override { return true; }
    bool IsJavascriptJQuery() const override { return true; }
    bool IsInScript(std::string_view name) const override;
    void GetText(std::string& out) const override { out = m_strScript; }
    void SetText(const std::string& text) override { m_strScript = text; }
    void WriteJQueryScript(std::ostream& out) const override;
    void GetListText(std::string& out) const override { out = "Insert Javascript"; }
    bool EditParameters(bool force) override;

    std::string m_strScript;
};

class CJQueryGoToPage : public CAction {
public:
    PELLWICK_RUNTIME_CLASS(CJQueryGoToPage)
    CJQueryGoToPage();
    int Save(CRecordWriter& writer) const override;
    int Load(CRecordReader& reader) override;
    CAction* Clone() const override;
    bool HasParameters() const override { return true; }
    bool HasAs3Form() const override { return true; }
    bool IsJQueryGoToPage() const override { return true; }
    bool EditParameters(bool force) override;
    // The link is derived from the page number when asked for, so it follows the target when pages
    // are added or removed. Do not keep the result across such a change.
    void GetLinkUrl(std::string& out) const override;
    void GetListText(std::string& out) const override;
    void GetShortName(std::string& out) const override;
    void OnPageRemoved(int index) override;
    // The target is stored as an index, so pages added in front of it shift it. `count` lets a
    // block of pages be reported in one call; a caller that inserts several must not report just
    // one.
    void OnPageInserted(int index, int count) override;
    // Returns the stored index as it is, while Page() clamps it. With m_nPage at 4 in a document
    // of three pages this gives 4 and Page() gives 2.
    virtual int GetPageIndex() const { return m_nPage; }

    // Counted from 0, as in the JQueryGoToPage dialog, so a new action goes to the first scene.
    int m_nPage = 0;

private:
    // The target page clamped to the document's pages; -1 without pages.
    int Page() const;
};
