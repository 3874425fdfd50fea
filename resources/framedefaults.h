// The frame duration dialog's "Default Settings..." and the dialog it opens.
#pragma once
#define IDD_FRAME_DURATION_DEFAULTS 4544
#define IDC_FRAME_DURATION_DEFAULTS 1719
