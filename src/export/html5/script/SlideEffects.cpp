/*
 * Turns the slides' transitions into JavaScript classes and lets slides with equal transitions
 * share one class. WriteSlideEffectsInClips passes one counter and one list through every timeline
 * it walks, so a slide in a nested clip can reuse a class first written for another timeline. The
 * chosen class name is left on the slide itself, so this pass has to run before anything reads
 * that name.
 */
#include "export/html5/script/SlideEffects.h"

#include <algorithm>
#include <cctype>

#include "export/html5/script/ClipWalkers.h"
#include "model/effect/EffectFactory.h"
#include "model/effect/HeldEffect.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/component/ComponentParts.h"
#include "model/shape/component/ShapeComponent.h"
#include "platform/Messages.h"

namespace html5 {

// The counter keeps apart names that become equal once cleaned. An empty name or a leading digit
// gets a "_" in front, since a script name cannot start with a digit: "3D Flip" with counter 4
// gives "_3D_Flip4".
std::string SlideEffectClassName(const std::string& name, int counter)
{
    std::string out;
    for (const char c : name)
        out += std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' ? c : '_';
    if (out.empty() || std::isdigit(static_cast<unsigned char>(out.front())))
        out.insert(out.begin(), '_');
    return out + std::to_string(counter);
}

void WriteSlideEffectClasses(CZevMovie& movie, int& counter, DeclaredSlideEffects& declared, std::ostream& out)
{
    for (int i = 0; i < movie.GetShapeParentCount(); ++i) {
        auto* show = dynamic_cast<CShapeSlideShow*>(movie.GetShapeParent(i));
        if (!show || show->IsUnusedInMovie(movie))
            continue;
        for (const auto& slide : show->m_Slides) {
            // Cleared first, so a slide without a transition keeps no name from an earlier export.
            slide->m_EffectClassName.clear();
            const CHeldEffect* transition = slide->GetHtml5Transition();
            if (!transition)
                continue;
            std::string body;
            const bool written = WriteHtml5TransitionBody(*transition, "this", body);
            const std::string name = transition->GetDisplayName();
            // The same transition with the same settings plays through one
            // class; one that cannot be written is known by its settings.
            std::string key = written ? body : std::string(1, '\0');
            // The leading zero character keeps settings from matching a script body; the newline
            // after each value keeps "1", "23" apart from "12", "3".
            if (!written)
                for (const std::string& value : transition->Record().Values())
                    key += value + '\n';
            // An empty body never matches, so such a transition gets a class of its own.
            const auto same = std::find_if(declared.begin(), declared.end(), [&](const DeclaredSlideEffect& d) {
                return !key.empty() && d.name == name && d.body == key;
            });
            if (same != declared.end()) {
                slide->m_EffectClassName = same->slide->m_EffectClassName;
                continue;
            }
            const std::string className = SlideEffectClassName(name, counter++);
            slide->m_EffectClassName = className;
            declared.push_back({slide.get(), name, key});
            // The classes share one variable p, declared ahead of the first of them.
            if (declared.size() == 1)
                out << "var p;\r\n";
            out << "var " << className << " = function(src) {\r\n  this.initialize(src);\r\n}\r\n";
            out << "p = " << className << ".prototype = new sld.SlideEffect;\r\n";
            // The override below hides the base initializer, so it is kept under a second name to
            // stay callable.
            out << "p.slideeffect_initialize = p.initialize;\r\n\r\n";
            out << "p.initialize = function(src) {\r\n\t this.slideeffect_initialize(src);\r\n";
            if (written)
                out << body << "\r\n";
            else
                platform::AfxMessageBox("Error in exporting transition");
            out << "}\r\np = null;\r\n\r\n";
        }
    }
}

void WriteSlideEffectsInClips(CZevMovie& movie, int& counter, std::ostream& out)
{
    DeclaredSlideEffects declared;
    WalkClips(movie, [&](CZevMovie& m) { WriteSlideEffectClasses(m, counter, declared, out); });
}

}  // namespace html5
