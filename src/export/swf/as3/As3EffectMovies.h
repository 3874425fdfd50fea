// Objects with a letter-by-letter effect in an ActionScript 3 movie: their
// scripts are ActionScript 1/2, which such a movie cannot run, so each is
// written as a version 8 movie of its own, "ms_N.swf" in the working
// folder, which the ActionScript 3 movie carries as bytes and loads where
// the object stands.
#pragma once

#include <string>
#include <vector>

#include "export/swf/as3/As3DocumentClasses.h"

class CShapeParent;
class CZevDoc;
class CZevMovie;

// The movies of the used objects with a letter-by-letter effect on the
// timeline and on those of the used clips under it that have no motion
// script of their own and are no component. `counter` numbers the files
// and goes on counting for the placed SWF movies carried after them. An
// object whose movie could not be written gets none; the reason goes to
// `notices`.
std::vector<As3CarriedSwf> ExportCharacterEffectSwfs(CZevDoc& doc, CZevMovie& timeline, int& counter,
                                                     std::vector<std::string>& notices);

// One object's movie: the document's stage, rate and colour, the object
// alone as its first record of `timeline` places it, with its effect.
// False, with `problem`, when it could not be written.
bool ExportCharacterEffectSwf(CZevDoc& doc, CZevMovie& timeline, CShapeParent& object, int& counter,
                              As3CarriedSwf& record, std::string& problem);
