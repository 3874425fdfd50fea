// DefineEditText of a text field and DefineVideoStream of a video object,
// from the tween of the object being defined.
#pragma once

#include <string>

#include "format/swf/ExportSwf.h"

class CTextField;
class CTweenShape;

// The two flag bytes of a field.
int EditTextFlags(const CTextField& field, bool hasText);
// The stored text without the blanks before each carriage return, and
// without line feeds.
std::string EditTextInitialText(const CTextField& field);
// The tag's fields for the field shown by `tween`; false when it shows none.
bool MakeEditTextFields(CTweenShape& tween, int fontId, int version, bool as3, bool variableIsObjectName,
                        SwfEditText& out);

// Both store the id in the per-frame record of the tween's first key frame.
void WriteDefineEditText(CExportSwf& writer, CTweenShape& tween, int id, int fontId);
void WriteDefineVideoStream(CExportSwf& writer, CTweenShape& tween, int id);
