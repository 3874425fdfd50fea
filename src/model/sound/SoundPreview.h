// Playing an MP3 sound for the user: there is no audio output here, so the
// publishing area installs a player that writes the sound into a one-frame
// movie and opens it in the browser. Until one is installed a play is silent.
#pragma once

#include <functional>

class CDocumentHost;
class CSwfSound;

using SoundBrowserPlayer = std::function<void(CDocumentHost&, CSwfSound&)>;
void SetSoundBrowserPlayer(SoundBrowserPlayer player);
// Hands the sound to the installed player, if any.
void PlaySoundInBrowser(CDocumentHost& document, CSwfSound& sound);
