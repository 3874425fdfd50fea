// The byte code of the actions attached to key frames, buttons and movie
// clips. Each action writes itself; this writer frames what they write
// (button records, clip events), answers what they ask of the export and
// compiles their scripts with our ActionScript compiler. A script that does
// not compile fails the export with a message naming the object, the event
// and the line. Records this program keeps without a kind are counted by
// name for the report.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "format/swf/SwfStatus.h"
#include "model/action/ActionOutput.h"

class CAction;
class CExportSwf;
class CZevMovie;

class CSwfActionWriter : public CActionOutput {
public:
    CSwfActionWriter(CExportSwf& writer, int version, std::map<std::string, int>& skipped);

    // The timeline being written for as long as the object lives: go-to
    // actions count its key frames.
    class TimelineScope {
    public:
        explicit TimelineScope(CZevMovie& movie);
        ~TimelineScope();
        TimelineScope(const TimelineScope&) = delete;
        TimelineScope& operator=(const TimelineScope&) = delete;

    private:
        CZevMovie* m_Previous;
    };

    // What the scripts written next belong to ("frame 3 of the main
    // movie", "button \"Next\", mouse events"): compile errors name it.
    void SetWhere(std::string where) { m_Where = std::move(where); }

    // The text of a frame, component, button or clip script; null for
    // other kinds.
    static const std::string* ScriptText(const CAction& action);
    // The script's last check in its editor found errors: it is left out.
    static bool HasCompileError(const CAction& action);
    static bool IsScriptAction(const CAction& action) { return ScriptText(action) != nullptr; }
    // Script actions compiled as frame code (a frame's, a component's),
    // as a button's mouse handlers, as a clip's event handlers.
    static bool IsFrameScript(const CAction& action);
    static bool IsButtonScript(const CAction& action);
    static bool IsClipScript(const CAction& action);
    // The player version the compiled script needs for its features: 7, 6,
    // or 0 when any will do (also for scripts that do not compile).
    // An included file's relative name is read from `includeFolder`.
    static int NeededPlayerVersion(const CAction& action, bool button, bool clip, const std::string& includeFolder);

    // Into the open DoAction: `pending` (a clip's own script, compiled
    // first) and then each action in order; a compile failure stops it.
    SwfStatus WriteFrameActions(const std::vector<CAction*>& actions, const std::string& pending = {});
    // A script the exporter made, compiled as frame code into the open
    // DoAction.
    SwfStatus CompileScriptText(const std::string& text)
    {
        return CompileScript(text, ScriptMode::Frame, m_Writer) ? SwfStatus{} : Status();
    }
    // The "#initclip" part of a clip's script into the open DoInitAction.
    SwfStatus WriteInitClipActions(const std::string& text);
    // The order of the script's "#initclip" (-1 when it names none), or -2
    // when it has none or does not compile.
    static int InitClipOrderOf(const std::string& text);
    int InitClipOrder(const std::string& text) override { return InitClipOrderOf(text); }
    // The condition records of a button's actions after its records, the
    // last marked as last; a button without actions it can write still
    // answers a release.
    SwfStatus WriteButtonActions(const std::vector<CAction*>& actions);
    // The clip event records of a movie clip's script actions.
    SwfStatus WriteClipActions(const std::vector<CAction*>& actions);
    // The clip event records of one clip-event script ("onClipEvent"
    // handlers).
    SwfStatus WriteClipScript(const std::string& script)
    {
        return CompileScript(script, ScriptMode::Clip, m_Writer) ? SwfStatus{} : Status();
    }
    // Done, or the first script failure with the text told for it, or the
    // writer's own failure.
    SwfStatus Status() const;

    int CompileScript(const std::string& text, ScriptMode mode, CExportSwf& writer) override;

private:
    // Writes one action with this writer as its output context; false for
    // a record kept without a kind.
    bool WriteAction(CAction& action, const char* list);

    CExportSwf& m_Writer;
    int m_Version;
    std::map<std::string, int>& m_Skipped;
    std::string m_Where;
    // Where "#include" reads names without a folder from.
    std::string m_IncludeFolder;
    // Where the last button record a script wrote starts; -1 for none.
    int m_LastButtonRecord = -1;
    bool m_Failed = false;
    std::string m_Failure;
};
