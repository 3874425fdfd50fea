// Range checks of a dialog's data exchange beyond the text limits.
#pragma once

#include "ui/Wnd.h"

namespace ui {

// Refuses a value outside low..high with a message when saving, and keeps
// the dialog open with the focus on the control.
void DDV_MinMaxInt(CDataExchange* dx, int value, int low, int high);

}  // namespace ui
