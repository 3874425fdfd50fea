// The "Action Script Classes" commands of the File menu that exist so far:
// naming the document class. They work on an ActionScript 3 document only.
#pragma once

class CMainFrame;
class CZevDoc;

// False when the user declines to switch an older document's export to
// ActionScript 3; a document already set for it is left as it is.
bool EnsureAs3ForClasses(CZevDoc& doc);

void MapClassFileCommands(CMainFrame& frame);
