// The frame script of an animated GIF or imported 3D model clip: the
// program's script template for its kind with the clip's file and settings
// filled in. Only an ActionScript 3 movie plays these clips.
#pragma once

#include <string>

class CShapeParent;
class CZevDoc;

struct As3ImportScript {
    // Empty when the kind has no template, the template cannot be read or
    // the GIF player classes are missing.
    std::string text;
    // An animated GIF needs the GIF player classes in the program's class
    // folder, and they are not there.
    bool gifPlayerMissing = false;
};

// True for the clips whose timeline is the template's frame script alone.
bool IsTemplateClip(const CShapeParent& symbol);

// `absolutePaths`: the movie plays away from the document (a play of it),
// so the file is named by its full path under the document's folder.
As3ImportScript ImportedSpriteScript(CZevDoc& doc, const CShapeParent& symbol, bool absolutePaths);

// The program's GIF player class file, whose presence the animated GIF
// template needs.
std::string GifPlayerClassFile();
