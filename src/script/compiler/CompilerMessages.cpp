#include "platform/Resources.h"
#include "script/compiler/JSCompiler.h"

// The compiler's texts live in the program's string table; the ids are the
// IDS_ entries of "resource.h".
std::string CompilerMessage(unsigned id) {
    return platform::LoadString(id);
}
