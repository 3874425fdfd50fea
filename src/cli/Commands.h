#pragma once

namespace cli {

// Parses the command line and runs one command; returns the exit code.
int Run(int argc, char** argv);

}  // namespace cli
