// An action attached to a key frame, a button, a movie clip or a group: what
// the document reader and writer, the owners, the movie writers and the
// lists ask of it. The kinds live in ActionKinds.h.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "model/Object.h"

class CExportSwf;
class CMovieTree;
class CZevMovieHolder;
struct TreeItemHandle;
class CRecordReader;
class CRecordWriter;
class CZevMovie;
struct MouseEvents;

class CAction : public CObject {
public:
    PELLWICK_RUNTIME_CLASS(CAction)

    // Kind numbers (`m_nKind`).
    enum Kind {
        kNone = 0, kPlay = 3, kStop = 4, kLoadMovie = 5, kUnloadMovie = 6, kStopSounds = 7, kGetUrl = 8,
        kMouseEvent = 9, kGoToFrame = 10, kFsCommand = 13, kJavascript = 14, kActionScript = 15, kPrint = 16,
        kDefineMovie = 17, kSetDynamicText = 18, kSendVariables = 19, kLoadVariables = 20, kEmail = 21,
        kJQueryGoToPage = 22,
    };

    // ---- The record ----
    // Writes the action's record; 0 when the kind has none or the stream failed.
    virtual int Save(CRecordWriter& /*writer*/) const { return 0; }
    // Reads the lines after the class tag; 0 after the message the reader showed.
    virtual int Load(CRecordReader& /*reader*/) { return 0; }
    // A new action of the same kind and settings, or null.
    virtual CAction* Clone() const { return nullptr; }
    // Copies the eight event flags into `to`; kinds add their fields.
    virtual CAction* CopyTo(CAction* to) const;

    // ---- What the action is ----
    virtual int GetKind() const { return m_nKind; }
    virtual bool HasParameters() const { return false; }
    // Runs the kind's parameter dialog on copies of its fields: true when
    // OK changed something or `force` is set (a new action), false on
    // Cancel. Kinds without parameters answer true at once; kinds whose
    // dialog this program lacks change nothing, so a new one keeps its
    // defaults.
    virtual bool EditParameters(bool force) { return !HasParameters() || force; }
    virtual bool GoesToPreviousFrame() const { return false; }
    virtual bool GoesToNextFrame() const { return false; }
    virtual bool IsDefineMovie() const { return false; }
    virtual int GetDefineMovieFlag() const { return 0; }
    virtual bool HasTargetOrUrl() const { return false; }
    virtual bool IsSetDynamicText() const { return false; }
    virtual bool IsLoadVariables() const { return false; }
    virtual bool IsLoadMovie() const { return false; }
    virtual bool IsActionScripting() const { return false; }
    virtual bool IsJavascriptHtml5() const { return false; }
    virtual bool IsJavascriptJQuery() const { return false; }
    virtual bool IsInitClipScript() const { return false; }
    virtual bool IsStopMovie() const { return false; }
    virtual bool IsGoToFrame() const { return false; }
    virtual bool IsBtnGoToFrame() const { return false; }
    virtual bool IsBtnGetURL() const { return false; }
    virtual bool IsGetURL() const { return false; }
    virtual bool IsBad() const { return false; }
    // The kinds an ActionScript 3 movie can run: play, stop, stop sounds,
    // go to frame, the get-URL kinds, click tag, load and send variables.
    virtual bool HasAs3Form() const { return false; }
    virtual bool IsMouseEventOnly() const { return false; }
    virtual bool IsComponentActionScripting() const { return false; }
    virtual bool IsJQueryGoToPage() const { return false; }
    // Whether the action's own statement or code names `name` as a whole word.
    virtual bool IsInScript(std::string_view /*name*/) const { return false; }
    virtual int GetLevel() const { return 0; }
    virtual int GetTargetFrame() const { return 0; }
    virtual int GetSendMethod() const { return 0; }
    // The "#initclip" order of a script: the number after it, -1 without
    // one, -2 when the script is bad, has none or does not compile.
    virtual int CheckScript() const { return -1; }
    virtual void SetLevel(int /*level*/) {}

    // ---- Texts ----
    virtual void GetText(std::string& /*out*/) const {}
    virtual void GetLinkUrl(std::string& /*out*/) const {}
    virtual void GetWindow(std::string& /*out*/) const {}
    virtual void GetTarget(std::string& out) const { out = m_strTarget; }
    virtual void GetDynamicText(std::string& /*out*/) const {}
    virtual void GetTextObject(std::string& /*out*/) const {}
    virtual void SetTextObject(const std::string& /*name*/) {}
    virtual void GetVariableName(std::string& /*out*/) const {}
    virtual void SetVariableName(const std::string& /*name*/) {}
    virtual void SetText(const std::string& /*text*/) {}
    virtual void SetWindow(const std::string& /*window*/) {}
    virtual void SetTarget(const std::string& target) { m_strTarget = target; }

    // ---- Output ----
    // The action's AVM1 byte code: the bytes of a frame action, or a whole
    // button condition-action record; a clip script writes its clip event
    // records. The output context (ActionOutput.h) tells the rest.
    virtual void WriteSwfActions(CExportSwf& /*writer*/) {}
    // The action as one script statement line ending " \r\n"; `movie` may
    // be null (the document's current movie).
    virtual void GetScriptText(std::string& /*out*/, const CZevMovie* /*movie*/ = nullptr) const {}
    virtual void GetAS3Imports(std::string& /*out*/) const {}
    // The HTML5 page's statement for a frame action at `frame` of the
    // timeline named `timeline`, and for a button action of `button`.
    virtual void WriteHtml5FrameScript(const std::string& /*timeline*/, int /*frame*/, std::ostream& /*out*/,
                                       const CZevMovie* /*movie*/ = nullptr) {}
    virtual void WriteHtml5ButtonScript(const std::string& /*button*/, std::ostream& /*out*/) {}
    virtual void WriteJQueryScript(std::ostream& /*out*/) const {}

    // ---- Lists ----
    virtual void GetListText(std::string& /*out*/) const {}
    virtual void GetOverviewText(std::string& out, const CZevMovie* /*movie*/) const { GetListText(out); }
    virtual void GetShortName(std::string& /*out*/) const {}
    // The action's row of the movie overview, last under `parent`: an item
    // (CMovieActionText) that the tree keeps, labelled with the overview
    // text for the holder's movie. Script kinds add a row per line.
    virtual void AddToOverview(CMovieTree& tree, TreeItemHandle* parent, CZevMovieHolder* holder);

    // ---- Upkeep ----
    virtual void RemapTargetFrame(const CZevMovie& /*movie*/) {}
    virtual void OnFrameRemoved(int /*index*/) {}
    virtual void OnPageRemoved(int /*index*/) {}
    virtual void OnPageInserted(int /*index*/, int /*count*/) {}
    virtual void ResetTargetFrame() {}
    virtual void SetBad(bool /*bad*/) {}
    virtual void SetHtml5FunctionName(const std::string& /*name*/) {}

    // ---- Mouse events ----
    // The 16-bit condition word of a SWF button record; 0 when no event
    // but double click is set.
    int GetButtonConditions() const;
    // The names of the events set, ", " between them; `clickName` names
    // the release event "click" (HTML5 styles, ActionScript 3 documents).
    std::string GetEventsText(bool clickName = false) const;
    // The lists name the release event "click": the export or the document
    // targets ActionScript 3, or the program runs in an HTML5 style.
    static bool NamesReleaseClick();
    MouseEvents GetMouseEvents() const;
    void SetMouseEvents(const MouseEvents& events);
    // In an ActionScript 3 document press alone becomes release before a
    // dialog opens (its form has no press); the change stays on Cancel.
    void PressToReleaseForAs3();
    // The events dialog on the eight flags; the tell-target dialog on seven
    // and the target path. True when OK changed something or `force`.
    bool EditEvents(bool force);
    bool EditEventsAndTarget(bool force);
    // " (on <events>)" when any event is set, else empty.
    std::string EventSuffix() const;
    void SaveEvents(CRecordWriter& writer) const;
    int LoadEvents(CRecordReader& reader);
    // Answers `ok`, the parse-failure report then naming `name` (or this
    // kind) where the tag messages named the class the record shares.
    static int Reported(CRecordReader& reader, const char* name, int ok);
    int Reported(CRecordReader& reader, int ok) const { return Reported(reader, GetRuntimeClass(), ok); }

    std::string m_strName;
    int m_nKind = kNone;
    int m_bDoubleClick = 0;
    int m_bPress = 0;
    int m_bRelease = 1;
    int m_bReleaseOutside = 0;
    int m_bRollOver = 0;
    int m_bRollOut = 0;
    int m_bDragOver = 0;
    int m_bDragOut = 0;
    std::string m_strTarget;
    // Set by the ActionScript 3 export on the first script action of a
    // timeline's class: the document's import lines go in front of its
    // script, once for every frame script of the class. An export mark,
    // not document content.
    mutable int m_FirstScript = 0;
};
