// The pellwick command: runs the application's commands without a window.
#include "cli/Commands.h"
#include "effects/LibrarySets.h"

int main(int argc, char** argv)
{
    // Documents read from here on make the library effects as objects.
    effects::RegisterEffectKinds();
    return cli::Run(argc, argv);
}
