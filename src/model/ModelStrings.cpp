#include "model/ModelStrings.h"

#include "platform/Resources.h"

namespace {

const char* BuiltInText(unsigned id)
{
    switch (id) {
    case 2031: return "Negative reference count for shape parent. Quit the program.";
    case 2032: return "Negative reference count for bones parent. Quit the program.";
    case 2033: return "Negative reference count for glyph holders. Quit the program.";
    case 2034: return "Negative reference count for glyph parent. Quit the program.";
    case 2035: return "Negative reference count for shape fonts. Quit the program.";
    case 2036: return "Negative reference count for shape bitmaps. Quit the program.";
    case 2037: return "Negative reference count for sounds. Quit the program.";
    case 2177: return "Cannot add this shape -- parent is not unique";
    case 2178: return "Undo button should not have been enabled";
    case 2179: return "Redo button should not have been enabled";
    case 2275: return "none";
    case 2279: return "Initial empty mod";
    case 2288: return "Key frame ";
    case 2356: return "yes";
    case 2436: return "Draw";
    case 2557: return "Main movie";
    case 2788: return "frame ";
    case 3765: return "Normal";
    case 3766: return "Layer";
    case 3767: return "Multiply";
    case 3768: return "Screen";
    case 3769: return "Lighten";
    case 3770: return "Darken";
    case 3771: return "Difference";
    case 3772: return "Add";
    case 3773: return "Subtract";
    case 3774: return "Invert";
    case 3775: return "Alpha";
    case 3776: return "Erase";
    case 3777: return "Overlay";
    case 3778: return "Hardlight";
    case 3849: return "Position of the object is set by the motion path.";
    case 6141: return "Linear";
    case 6142: return "Quadratic";
    case 6143: return "Cubic";
    default: return "";
    }
}

}  // namespace

std::string ModelString(unsigned id)
{
    std::string text = platform::LoadString(id);
    return text.empty() ? std::string(BuiltInText(id)) : text;
}
