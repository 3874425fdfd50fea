// The pellwick command: runs the application's commands without a window.
#include "cli/Commands.h"

int main(int argc, char** argv)
{
    return cli::Run(argc, argv);
}
