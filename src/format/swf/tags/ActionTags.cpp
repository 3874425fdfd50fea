// Framing of the tags that carry AVM1 action lists.
#include "format/swf/ExportSwf.h"

void CExportSwf::BeginDoAction() { BeginTag(kSwfTagDoAction); }

void CExportSwf::BeginDoInitAction() { BeginTag(kSwfTagDoInitAction); }

void CExportSwf::EndActionTag()
{
    WriteUI8(0);
    EndTag(0);
}

void CExportSwf::CloseTag() { EndTag(0); }
