// An MP3 sound heard in the browser: the program has no audio output of its
// own, so the sound is written into a one-frame movie "~player.swf" with its
// test page "~test.html" in the play folder, and the page is opened.
#pragma once

#include "publish/SwfPublishing.h"

class CSwfSound;
class CZevDoc;

namespace publish {

// A sound marked missing writes and opens nothing (not ok, no problem: the
// user was told when the file went missing).
PlayResult PlaySoundInBrowser(CZevDoc& doc, CSwfSound& sound, bool open = true);

// Makes the sounds' Play buttons play through PlaySoundInBrowser, showing
// what goes wrong.
void InstallSoundBrowserPlayer();

}  // namespace publish
