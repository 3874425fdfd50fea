// The motion scripts of a movie that a web page cannot play.
#include "model/DocumentHost.h"
#include "model/effect/Effect.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeParent.h"

// Appends one message for each script removed, naming the shape and, when context is given, where
// it lives; messages already in the list stay.
void CZevMovie::RemoveNonHtml5MotionScripts(const std::string& context, std::vector<std::string>& messages)
{
    for (int i = 0; i < GetShapeParentCount(); ++i) {
        CShapeParent* shape = GetShapeParent(i);
        if (!shape)
            continue;
        const std::string where = context.empty() ? shape->Name() : shape->Name() + " in " + context;
        // Walked from the end, because a removal shifts the later entries down: taking out 1 of 0
        // to 2 moves the old 2, already visited, to 1.
        for (int e = shape->GetMotionScriptEffectCount() - 1; e >= 0; --e) {
            CEffect* effect = shape->GetMotionScriptEffectAt(e);
            if (!effect)
                continue;
            // An Html5 script stays only if its library file can be located; the other scripts are
            // removed without that test.
            if (effect->IsHtml5Script()) {
                if (effect->LocateLibraryFile())
                    continue;
                messages.push_back(where + ", motion script \"" + effect->GetDisplayName() +
                                   "\" removed due to missing script");
                // The document no longer holds what its file does.
                if (m_Document)
                    m_Document->SetModifiedFlag();
            } else {
                messages.push_back(where + ", non-Html5 motion script \"" + effect->GetDisplayName() + "\" removed");
            }
            shape->RemoveMotionScriptEffectAt(e);
        }
    }
}
