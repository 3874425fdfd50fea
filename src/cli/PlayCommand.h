#pragma once

#include <string>
#include <vector>

namespace cli {

// pellwick play FILE.zev [--player]: writes the test movie "~player.swf"
// and its page "~test.html" in the play folder and opens the page in the
// user's browser, or (--player) starts the stand-alone player of the
// "StandAlonePlayer" setting on the movie. Neither is waited for. 1 with a
// message when the movie cannot be written or nothing can show it; 2 for
// bad arguments.
int RunPlay(const std::vector<std::string>& args);

}  // namespace cli
