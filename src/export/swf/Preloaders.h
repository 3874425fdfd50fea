// The preloader frames an ActionScript 1/2 movie starts with: they show the
// loading progress and hold the playhead until enough of the file has
// arrived, then the movie plays.
#pragma once

#include <string>

class CEffect;
class CExportSwf;
class CSwfActionWriter;

enum class DownloadSimulation { None, Dialup, Dsl };

// Appends the getBytesLoaded replacement that simulates a download at the
// given line speed (four times as fast for a compressed movie), or nothing.
void AppendDownloadSimulation(std::string& script, DownloadSimulation speed, bool compressed);

// The gradient bar: the preloader's variables, the simulation and the
// program's "Bin/preloader.as" compiled into frame 1, a stop until "perc"
// reaches 1 in frame 2. False, with the message, when the script file is
// missing; nothing is written then.
bool WriteScriptPreloader(CExportSwf& writer, CSwfActionWriter& scripts, const CEffect& preloader,
                          const std::string& simulation);
