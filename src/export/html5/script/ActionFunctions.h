// The user's JavaScript of frames and buttons as named page functions: the
// timeline calls an action's function by the name given here.
#pragma once

#include <ostream>

class CAction;
class CZevMovie;

namespace html5 {

// Writes `action`'s script as "var myFuncN = function(){...};", N being
// `counter`, which then grows by one, and gives the action that name.
void WriteHtml5ActionFunction(int& counter, CAction& action, std::ostream& out);

// The function of every page JavaScript action of the used buttons and
// then of the key frames, in `movie` and every clip nested in it.
void WriteHtml5ActionScripts(CZevMovie& movie, int& counter, std::ostream& out);

}  // namespace html5
