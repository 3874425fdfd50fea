#pragma once

#include <string>
#include <vector>

namespace cli {

// pellwick export FILE.zev with every publishing output:
//   --swf -o OUT.swf [--page] [--trace-prelude]   the movie (with --page its
//        web page OUT.html and the embedding script beside it)
//   --frames DIR [--format png|jpg|bmp]           one picture per frame
//   --frames FIRST.png                            ... numbered on from FIRST
//   --avi OUT.avi [--codec NAME] | --mp4 OUT.mp4 [--codec NAME]
//   --gif OUT.gif                                 through ImageMagick
// and --svg, which goes to RunExport. Progress on stderr ("frame F of N"),
// first after a second, then at most once a second (PELLWICK_PROGRESS_MS
// sets another interval). 1 on failure with nothing half written; 2 for bad
// arguments.
int RunPublishExport(const std::vector<std::string>& args);

}  // namespace cli
