/*
 * Writes the page JavaScript of buttons and key frames as numbered global functions and stamps
 * each action with the name of its function. The caller owns the counter and it runs on from clip
 * to clip, so one counter must serve a whole page for the names to stay distinct. Code that calls
 * an action by name can be written only after this pass.
 */
#include "export/html5/script/ActionFunctions.h"

#include <string>

#include "export/html5/script/ClipWalkers.h"
#include "model/action/Action.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeParent.h"

namespace html5 {

void WriteHtml5ActionFunction(int& counter, CAction& action, std::ostream& out)
{
    const std::string name = "myFunc" + std::to_string(counter++);
    action.SetHtml5FunctionName(name);
    std::string script, text;
    action.GetText(script);
    // Tabs as blanks; only CR LF ends a line, so a lone CR or LF stays put.
    for (const char c : script)
        text += c == '\t' ? std::string(3, ' ') : std::string(1, c);
    out << "var " << name << " = function(){\r\n";
    // "a\r\nb" gives the line a in the loop and b after it; an empty script still writes one blank
    // line.
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        out << text.substr(start, end - start) << "\r\n";
    out << text.substr(start) << "\r\n";
    out << "};\r\n";
}

void WriteHtml5ActionScripts(CZevMovie& movie, int& counter, std::ostream& out)
{
    WalkClips(movie, [&](CZevMovie& m) {
        for (int i = 0; i < m.GetShapeParentCount(); ++i) {
            const CShapeParent* d = m.GetShapeParent(i);
            // Use is judged against the clip being walked, not the outermost movie.
            if (!d || !d->IsButton() || d->IsUnusedInMovie(m))
                continue;
            for (int a = 0; a < d->GetActionCount(); ++a)
                if (CAction* action = d->GetActionAt(a); action && action->IsJavascriptHtml5())
                    WriteHtml5ActionFunction(counter, *action, out);
        }
        for (int k = 0; k < m.GetKeyFrameCount(); ++k) {
            CVKeyFrame* frame = m.m_KeyFrames.GetAt(k);
            if (!frame || frame->IsGroup())
                continue;
            for (int a = 0; a < frame->GetActionCount(); ++a)
                if (CAction* action = frame->GetActionAt(a); action && action->IsJavascriptHtml5())
                    WriteHtml5ActionFunction(counter, *action, out);
        }
    });
}

}  // namespace html5
