// What the actions need of the movie writer while they write themselves:
// the timeline being written, the target's settings and the bridge to the
// ActionScript compiler, which lives above the model. A writer installs its
// own for as long as it writes (CScopedActionOutput); outside an export the
// default answers: nothing compiles, no lead-in, ActionScript 1/2.
#pragma once

#include <string>

class CExportSwf;
class CZevMovie;

class CActionOutput {
public:
    virtual ~CActionOutput() = default;

    // How a script is compiled: frame code, a button's mouse handlers, a
    // clip's event handlers.
    enum class ScriptMode { Frame, Button, Clip };
    // Compiles `text` into `writer`; 0 after an error, which the bridge has
    // reported naming the object and event the output is written for.
    virtual int CompileScript(const std::string& /*text*/, ScriptMode /*mode*/, CExportSwf& /*writer*/) { return 0; }
    // The "#initclip" order of `text` (-1 without a number), -2 when it has
    // none or does not compile.
    virtual int InitClipOrder(const std::string& /*text*/) { return -2; }

    // The timeline whose frames are written; go-to targets count its key
    // frames. Null: the document's current movie.
    CZevMovie* m_Movie = nullptr;
    // Frames the export puts before the main movie's own (a preloader).
    int m_LeadInFrames = 0;
    // The export targets ActionScript 3: the kinds write no byte code.
    bool m_IsAS3 = false;
    // Dynamic texts are set through the field's variable name (player 6 or
    // later, the document's "$vo$" option off) rather than its object name.
    bool m_VariableNames = false;
    // The HTML5 page runs on the program's own runtime rather than CreateJS.
    bool m_OwnHtml5Runtime = false;
    // The main movie is being exported (not a clip on its own): go-to
    // statements name the scene of their frame.
    bool m_ExportingMainMovie = false;
    // Script bytes written, for the export's report.
    int m_ScriptBytes = 0;
};

// The output context in force; never null.
CActionOutput& GetActionOutput();

// Installs `output` for the life of the object.
class CScopedActionOutput {
public:
    explicit CScopedActionOutput(CActionOutput& output);
    ~CScopedActionOutput();
    CScopedActionOutput(const CScopedActionOutput&) = delete;
    CScopedActionOutput& operator=(const CScopedActionOutput&) = delete;

private:
    CActionOutput* m_Previous;
};
