#include "export/swf/ComponentClipEvents.h"

#include <string>

#include "export/swf/SwfScriptActions.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"

SwfStatus WriteComponentClipEvents(CSwfActionWriter& scripts, const CShapeParent& definition, const ShapeByFrame* state)
{
    int width = 0, height = 0;
    if (state) {
        CRect box;
        state->GetBoundingRect(box, CPoint{0, 0}, 1.0f);
        width = box.right - box.left;
        height = box.bottom - box.top;
    }
    std::string script;
    definition.BuildAS2ClipEventScript(script, width, height);
    return script.empty() ? SwfStatus{} : scripts.WriteClipScript(script);
}
