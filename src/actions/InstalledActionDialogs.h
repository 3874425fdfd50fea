// Installs the parameter dialogs into the model's action kinds.
#pragma once

#include "actions/GoToFrameDlg.h"

namespace actions {

// `viewer` shows a key frame for the go-to-frame dialogs' view button; the
// button does nothing without one.
void RegisterActionDialogs(KeyFrameViewer viewer = {});

}  // namespace actions
