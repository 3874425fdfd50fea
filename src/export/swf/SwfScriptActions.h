// The byte code of the actions attached to key frames, buttons and movie
// clips: the script actions compiled by our ActionScript compiler, and the
// few fixed actions written by hand. Kinds this export cannot write yet are
// counted by name for the report.
#pragma once

#include <map>
#include <string>
#include <vector>

class CAction;
class CExportSwf;

class CSwfActionWriter {
public:
    CSwfActionWriter(CExportSwf& writer, int version, std::map<std::string, int>& skipped);

    // The script text of a script action; null for other kinds.
    static const std::string* ScriptText(const CAction& action);
    // The action was saved with a script that did not compile.
    static bool HasCompileError(const CAction& action);
    static bool IsScriptAction(const CAction& action);
    // Script actions compiled as frame code (a frame's, a component's),
    // as a button's mouse handlers, as a clip's event handlers.
    static bool IsFrameScript(const CAction& action);
    static bool IsButtonScript(const CAction& action);
    static bool IsClipScript(const CAction& action);
    // The player version the compiled script needs for its features: 7, 6,
    // or 0 when any will do (also for scripts that do not compile).
    static int NeededPlayerVersion(const CAction& action, bool button, bool clip);

    // Into the open DoAction: `pending` (a clip's own script, compiled
    // first) and then each action in order. 0 after a compile failure,
    // which the compiler has reported.
    int WriteFrameActions(const std::vector<CAction*>& actions, const std::string& pending = {});
    // A script the exporter made, compiled as frame code into the open
    // DoAction. 0 when it does not compile.
    int CompileScriptText(const std::string& text) { return CompileFrameScript(text); }
    // The "#initclip" part of a clip's script into the open DoInitAction.
    int WriteInitClipActions(const std::string& text);
    // The order of the script's "#initclip" (-1 when it names none), or -2
    // when it has none or does not compile.
    static int InitClipOrder(const std::string& text);
    // The condition records of a button's actions after its records, the
    // last marked as last; a button without actions it can write still
    // answers a release. 0 after a compile failure.
    int WriteButtonActions(const std::vector<CAction*>& actions);
    // The clip event records of a movie clip's script actions.
    int WriteClipActions(const std::vector<CAction*>& actions);
    // The clip event records of one clip-event script ("onClipEvent"
    // handlers). 0 after a compile failure, which the compiler reported.
    int WriteClipScript(const std::string& script);

private:
    int CompileFrameScript(const std::string& text);
    CExportSwf& m_Writer;
    int m_Version;
    std::map<std::string, int>& m_Skipped;
};
