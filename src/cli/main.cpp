// The pellwick command: runs the application's commands without a window.
#include "cli/Commands.h"
#include "effects/LibrarySets.h"
#include "import/swf/SwfAsObjectDetails.h"
#include "platform/ui/WebView.h"

int main(int argc, char** argv)
{
    // Documents read from here on make the library effects as objects.
    effects::RegisterEffectKinds();
    // SWF movies placed as objects are read by the import area.
    swfimport::RegisterSwfObjectReader();
    const int code = cli::Run(argc, argv);
    if (platform::CurrentWebEngine())
        platform::EndProcessWithWebEngine(code);
    return code;
}
