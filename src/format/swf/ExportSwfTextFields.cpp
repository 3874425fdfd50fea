// Definition tags of the objects the player fills at run time: text fields
// and video streams.
#include <algorithm>

#include "format/swf/ExportSwf.h"

void CExportSwf::WriteEditTextTag(int id, const SwfEditText& field)
{
    BeginTag(kSwfTagDefineEditText);
    WriteUI16(id);
    WriteRect(0, 0, std::max(field.Width, 1) * 20, std::max(field.Height, 1) * 20);
    FlushBits();
    WriteUI8((field.Flags >> 8) & 0xFF);
    WriteUI8(field.Flags & 0xFF);
    WriteUI16(field.FontId);
    WriteUI16(field.FontHeight);
    WriteRGBA(field.Color, field.Transparency);
    WriteUI16(0);  // no maximum length
    WriteUI8(field.Align);
    WriteUI16(16);
    WriteUI16(field.RightMargin);
    WriteUI16(0);
    WriteUI16(std::max(field.Leading, 0));
    WriteString(field.VariableName);
    if (field.Flags & kEditHasText)
        WriteString(field.InitialText);
    EndTag();
}

void CExportSwf::WriteVideoStreamTag(int id, int width, int height)
{
    BeginTag(kSwfTagDefineVideoStream);
    WriteUI16(id);
    WriteUI16(0);
    WriteUI16(width);
    WriteUI16(height);
    WriteUI8(0);  // reserved, no deblocking, no smoothing
    WriteUI8(0);
    EndTag();
}
