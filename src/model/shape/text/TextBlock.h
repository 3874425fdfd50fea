// Stored text over several lines, between an opening and an end tag line
// ("$txm$" ... "$txe$" and the like).
#pragma once

#include <string>

class CRecordReader;
class CRecordWriter;

// Writes each line of `text` (lines split at LF, CRs dropped) after `open`
// and before `end`. A line that reads as the end tag, or as the end tag
// behind one or more extra "$", gets one more "$" in front, so the text reads
// back whole. An empty text writes no line between the tags.
void WriteTextBlock(CRecordWriter& writer, const char* open, const char* end, const std::string& text);
// The lines up to `end` (the opening tag already read), joined with CR LF;
// the end of the stream ends the text too.
void ReadTextBlock(CRecordReader& reader, const char* end, std::string& text);
